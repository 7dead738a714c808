/*
 * Shows the outcome of a purchase for the battle pass. A success holding the pass activation goes
 * to a static coroutine that refreshes progress and opens one of two popups through the pass
 * controller; a failure closes the pass's popups before the default handling.
 */
#include "battlepass/BattlePassPurchasingHandler.h"

#include <utility>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "goods/kinds/GoodBattlePassActivation.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

BattlePassPurchasingHandler::BattlePassPurchasingHandler(QuarloPurchasingController& controller)
    : DefaultQuarloPurchasingHandler(controller) {}

engine::Task<bool> BattlePassPurchasingHandler::OnPurchaseSuccess(
    SuccessfulPurchasePackageData data) {
    // False is answered at once, without starting the coroutine.
    if (data.PurchasedGoods.GetGood<GoodBattlePassActivation>() == nullptr)
        return engine::Task<bool>::FromResult(false);
    return ShowPassPurchase(std::move(data.PurchasedGoods));
}

engine::Task<bool> BattlePassPurchasingHandler::ShowPassPurchase(QuarloGoodsList purchasedGoods) {
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller == nullptr)
        co_return true;
    if (IPopupGameAdapter* popups = controller->PopupGameAdapter())
        popups->CloseLoading();
    // The popups below show the premium tier as held and its open stages.
    co_await controller->SendBattlePassGetUserPlanProgressCommand();
    // Fetched again after a wait, as the controller may have been replaced or destroyed meanwhile;
    // the old pointer must not be used.
    controller = QuarloBattlePassController::Instance();
    if (controller == nullptr)
        co_return true;
    if (!co_await controller->GetContentContainers()) {
        QuarloLogger::Warn("Can't get content container post purchase");
        co_return true;
    }
    controller = QuarloBattlePassController::Instance();
    if (controller == nullptr || !controller->ContentContainer)
        co_return true;
    // The container decides: with a purchase-successful template the goods are passed on to be
    // shown, without one the thank-you popup opens.
    if (!controller->ContentContainer->PurchaseSuccessfulPopup()) {
        auto thankYou =
            controller->OpenThankYouPopup(QuarloPopupAddMode::ShowImmediatelyAndRemoveOther);
        co_await thankYou;
    } else {
        auto claim = controller->ClaimRewardsAfterPurchase(std::move(purchasedGoods));
        co_await claim;
    }
    // Raised once the popup's opening has finished, not its closing; the early returns above skip
    // it.
    BattlePassModel::Instance().OnPurchaseCompleted.Invoke();
    co_return true;
}

engine::Task<bool> BattlePassPurchasingHandler::OnPurchaseFailed(PurchaseFailure failReason) {
    // Whatever was bought: the pass's popups make way for the failure popup.
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance()) {
        controller->CloseBattlePassPopup(true);
        controller->CloseActivatePopup();
    }
    return DefaultQuarloPurchasingHandler::OnPurchaseFailed(failReason);
}
