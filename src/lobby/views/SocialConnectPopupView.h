#pragma once

#include "lobby/views/SocialConnectButtonView.h"
#include "ui/PopupView.h"

// The social connect popup ("SocialConnectPopup"): one button per service,
// in three lists of its template. When it first starts it shows and arms
// the general and Android-only buttons and hides the iOS-only ones. Main
// thread only.
class SocialConnectPopupView : public PopupView {
public:
    virtual void InitializeButtons(const SocialConnectButtonView::List& list);
    virtual void DisableButtons(const SocialConnectButtonView::List& list);

    // Template fields.
    SocialConnectButtonView::List _generalButtons;
    SocialConnectButtonView::List _androidOnlyButtons;
    SocialConnectButtonView::List _iosOnlyButtons;

protected:
    void Start() override;
};
