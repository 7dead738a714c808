#pragma once

#include "engine/core/Ref.h"
#include "lobby/views/SocialConnectButtonView.h"
#include "ui/PopupView.h"

namespace engine {
class Button;
}

// The social connect popup ("SocialConnectPopup"): one button per service,
// in three lists of its template. When it first starts it shows and arms
// the general and Android-only buttons and hides the iOS-only ones. Main
// thread only. Its close button is bound in code then too.
class SocialConnectPopupView : public PopupView {
public:
    virtual void InitializeButtons(const SocialConnectButtonView::List& list);
    virtual void DisableButtons(const SocialConnectButtonView::List& list);

    // Template fields.
    SocialConnectButtonView::List _generalButtons;
    SocialConnectButtonView::List _androidOnlyButtons;
    SocialConnectButtonView::List _iosOnlyButtons;
    engine::Ref<engine::Button> _closeButton;

protected:
    void Start() override;
};
