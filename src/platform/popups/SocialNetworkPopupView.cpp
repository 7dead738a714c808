/*
 * Shows one social network's panel and opens that network's page after the popup has closed.
 * InitPopup picks the panel and stores the address, the button handler only sets showSite and
 * starts the close, and the close flow reads the flag once the animation is over.
 */
#include "platform/popups/SocialNetworkPopupView.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "platform/app/QuarloWebExternalController.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/QuarloPopupsManager.h"

const char* SocialNetworkPopupView::NetworkName(SocialNetworks network) {
    // Any value other than Instagram yields "Facebook".
    return network == SocialNetworks::Instagram ? "Instagram" : "Facebook";
}

void SocialNetworkPopupView::InitPopup(SocialNetworks curSocialNetworkToShow, std::string url) {
    const std::string chosen = NetworkName(curSocialNetworkToShow);
    for (const engine::Ref<engine::GameObject>& panel : socialNetworks) {
        // Empty references in the list are skipped. Panels are matched by object name, so renaming
        // one in the template hides it.
        if (engine::GameObject* object = panel.Get())
            object->SetActive(object->Name() == chosen);
    }
    siteUrl = std::move(url);
}

void SocialNetworkPopupView::OpenSocialNetworkSite() {
    if (IsClosing())
        return;
    // Set before the close starts, because the close flow reads it.
    showSite = true;
    CloseButtonPressed();
}

engine::Task<void> SocialNetworkPopupView::CloseFlow() {
    return Run(&SocialNetworkPopupView::SocialCloseFlow, this);
}

engine::Task<void> SocialNetworkPopupView::SocialCloseFlow() {
    try {
        // This popup still counts as shown here, so 1 means it is the last.
        if (QuarloPopupsManager* manager = QuarloPopupsManager::Instance();
            manager != nullptr && manager->ShownPopups() == 1)
            manager->OnLastPopupClosedStart.Invoke();
        co_await ClosePopupAnimation();
        if (showSite) {
            showSite = false;
            // OpenUrl refuses anything but http and https with a Warn line.
            QuarloWebExternalController::OpenUrl(siteUrl);
        }
        if (AfterClose)
            AfterClose();
        CallClosePopupMethod();
    } catch (const std::exception& failure) {
        QuarloLogger::Debug(std::string("Popup close flow ended: ") + failure.what());
    }
}
