#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

// A named web link.
struct ExternalLink {
    std::string name;
    std::string url;

    ExternalLink() = default;
    ExternalLink(std::string name, std::string url) : name(std::move(name)), url(std::move(url)) {}
    const std::string& Name() const { return name; }
    const std::string& URL() const { return url; }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ExternalLink, name, url)
