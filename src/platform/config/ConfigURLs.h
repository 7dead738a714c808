#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "platform/config/ExternalLink.h"

// The web links of an environment.
struct ConfigURLs {
    std::vector<ExternalLink> additionalLinks;
    std::string facebookPage;
    std::string faqPage;
    std::string instagramPage;
    std::string supportHome;

    const std::string& SupportHome() const { return supportHome; }
    const std::string& FacebookPage() const { return facebookPage; }
    const std::string& InstagramPage() const { return instagramPage; }
    const std::string& FAQPage() const { return faqPage; }

    // The URL of the first additional link named exactly name; nullopt for a
    // blank name (without searching) or when no link has that name.
    std::optional<std::string> GetOtherLink(const std::string& name) const;
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ConfigURLs, additionalLinks, facebookPage, faqPage, instagramPage,
                              supportHome)
