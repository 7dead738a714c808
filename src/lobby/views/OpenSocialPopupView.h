#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/popups/SocialNetworkPopupView.h"

namespace engine {
class Button;
}

// The lobby button that invites the player to one of the game's own
// social-network pages: it opens "SocialNetworkPopup" for the template's
// network with the page of the default production environment, whichever
// environment is selected (the pages are the live game's). Bound in code
// when it first starts. Main thread only.
class OpenSocialPopupView : public engine::Component {
public:
    static constexpr const char* SOCIAL_NETWORK_POPUP = "SocialNetworkPopup";

    // Starts OnButtonClickTask without waiting.
    void OnClick();
    engine::Task<void> OnButtonClickTask();

    // Template fields; the object's own button when _button is unset.
    SocialNetworkPopupView::SocialNetworks _socialNetworks =
        SocialNetworkPopupView::SocialNetworks::Facebook;
    engine::Ref<engine::Button> _button;

protected:
    void Start() override;
};
