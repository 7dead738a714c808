#include "lobby/views/SocialConnectPopupView.h"

void SocialConnectPopupView::Start() {
    PopupView::Start();
    InitializeButtons(_generalButtons);
    InitializeButtons(_androidOnlyButtons);
    DisableButtons(_iosOnlyButtons);
}

void SocialConnectPopupView::InitializeButtons(const SocialConnectButtonView::List& list) {
    SocialConnectButtonView::InitializeAll(list);
}

void SocialConnectPopupView::DisableButtons(const SocialConnectButtonView::List& list) {
    SocialConnectButtonView::DisableAll(list);
}
