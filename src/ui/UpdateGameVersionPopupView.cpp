/*
 * Shows or hides the popup's close button and, on a tap of the update button, builds the store
 * address from the configuration as it is at that moment and opens it.
 */
#include "ui/UpdateGameVersionPopupView.h"

#include "engine/core/GameObject.h"
#include "platform/app/QuarloWebExternalController.h"
#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"

void UpdateGameVersionPopupView::ShowXButton(bool show) {
    // A popup with no close button set is left unchanged.
    if (closeButton)
        closeButton->SetActive(show);
}

void UpdateGameVersionPopupView::UpdateButtonClicked() {
    QuarloWebExternalController::OpenUrl(CreateStoreLink());
}

std::string UpdateGameVersionPopupView::CreateStoreLink() const {
    const QuarloConfig* config = QO::Config();
    return std::string(STORE_APP_DETAILS_URL) + (config ? config->Game().BundleID() : "");
}
