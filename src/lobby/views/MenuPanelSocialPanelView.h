#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "lobby/views/SocialConnectButtonView.h"

namespace engine {
class GameObject;
}

// The side menu's social panel: hidden while any service is signed in;
// otherwise it shows and arms the general and Android-only buttons and
// hides the iOS-only ones. Set up once, when it first starts: a connect or
// disconnect reloads the app, so it never refreshes. Main thread only.
class MenuPanelSocialPanelView : public engine::Component {
public:
    virtual void ToggleButtons();
    virtual void InitializeButtons(const SocialConnectButtonView::List& list);
    virtual void DisableButtons(const SocialConnectButtonView::List& list);

    // Template fields.
    engine::Ref<engine::GameObject> _container;
    SocialConnectButtonView::List _generalButtons;
    SocialConnectButtonView::List _androidOnlyButtons;
    SocialConnectButtonView::List _iosOnlyButtons;

protected:
    void Start() override;
};
