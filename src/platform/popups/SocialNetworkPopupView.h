#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/PopupView.h"

namespace engine {
class GameObject;
}

// The popup that invites the player to one of the game's social-network
// pages: of its panels (one per network, each named after it) only the
// chosen network's shows, and its button leads to the page, which opens in
// the browser once the popup's exit animation has played. Closed any other
// way it opens nothing. Every close ends with this popup's own close, so a
// popup queued over it meanwhile stays. Main thread only.
class SocialNetworkPopupView : public PopupView {
public:
    enum class SocialNetworks : int32_t { Facebook = 0, Instagram = 1 };

    // "Facebook" or "Instagram".
    static const char* NetworkName(SocialNetworks network);

    // Shows exactly the panel named after curSocialNetworkToShow; keeps
    // siteUrl for OpenSocialNetworkSite.
    virtual void InitPopup(SocialNetworks curSocialNetworkToShow, std::string siteUrl);
    // The page button's handler: the page opens after the exit animation.
    virtual void OpenSocialNetworkSite();
    // Last-popup event, exit animation, the page when asked for, AfterClose,
    // then this popup's close.
    engine::Task<void> CloseFlow() override;

    const std::string& SiteUrl() const { return siteUrl; }

    // Template field: the networks' panels.
    std::vector<engine::Ref<engine::GameObject>> socialNetworks;

private:
    engine::Task<void> SocialCloseFlow();

    bool showSite = false;
    std::string siteUrl;
};
