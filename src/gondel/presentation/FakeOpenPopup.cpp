#include "gondel/presentation/FakeOpenPopup.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "platform/analytics/QuarloAdManager.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "ui/QuarloPopupsManager.h"

std::string FakeOpenPopup::PopupKey(PopupsTypes type) {
    switch (type) {
        case PopupsTypes::TycoraPopup:
            return "TycoraPopup";
        case PopupsTypes::DorvanePopup:
            return "DorvanePopup";
        case PopupsTypes::ZintelPopup:
            return "ZintelPopup";
    }
    return "";
}

void FakeOpenPopup::OnButtonClicked() {
    if (QuarloAdManager* ads = QO::C().Ads())
        engine::Forget(ads->ShowInterstitialAd(""), "FakeOpenPopup.ShowInterstitialAd");
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr)
        return;
    // Held by the manager's queue, not by this button: the popup still
    // comes when the button goes meanwhile. The manager logs one it cannot
    // make, and the queue stays as it was.
    engine::Forget(popups->CreatePopup(PopupKey(popupsType), QuarloPopupAddMode::AddToQueueEnd,
                                       true, true, true, false, false),
                   "FakeOpenPopup.CreatePopup");
}
