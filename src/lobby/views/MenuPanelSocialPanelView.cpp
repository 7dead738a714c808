/*
 * Decides once, at the start, whether the social panel shows, and sets up its connect buttons if
 * it does.
 */
#include "lobby/views/MenuPanelSocialPanelView.h"

#include "engine/core/GameObject.h"
#include "platform/locator/QO.h"
#include "platform/social/QuarloSocialController.h"

void MenuPanelSocialPanelView::Start() {
    const bool connected = QO::C().Get<QuarloSocialController>().IsAnySocialConnected();
    if (_container)
        _container->SetActive(!connected);
    // With a service connected, the three button lists are left untouched.
    if (!connected)
        ToggleButtons();
}

void MenuPanelSocialPanelView::ToggleButtons() {
    // Which lists are armed is fixed here and not tested at run time; an override of ToggleButtons
    // can choose differently.
    InitializeButtons(_generalButtons);
    InitializeButtons(_androidOnlyButtons);
    DisableButtons(_iosOnlyButtons);
}

void MenuPanelSocialPanelView::InitializeButtons(const SocialConnectButtonView::List& list) {
    SocialConnectButtonView::InitializeAll(list);
}

void MenuPanelSocialPanelView::DisableButtons(const SocialConnectButtonView::List& list) {
    SocialConnectButtonView::DisableAll(list);
}
