/*
 * Follows a shop purchase and turns a delivered revive good into a revive. The start of a purchase
 * opens a goods listener and resets the flags; the good may then show up first in a goods-added
 * event or in the completion's package, and m_reviveHandled lets only the first count. With the
 * table socket up the callback sends the revive at once, otherwise DidUserRevivePurchaseSucceeded
 * keeps it for after the reconnect. Cancellation, failure and completion each finish the task that
 * WaitForPurchase handed out.
 */
#include "gondel/flow/endgame/PreEndGamePurchasingHandler.h"

#include <utility>

#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "engine/core/GameObject.h"
#include "gondel/flow/revive/ReviveFlowView.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodGameItem.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/QuarloPurchasingController.h"
#include "purchasing/SuccessfulPurchasePackageData.h"
#include "ui/QuarloPopupsManager.h"

namespace {

// Missing services count as disconnected, so a bought revive is then kept for the reconnect and
// not handed to a send that cannot happen.
bool IsTableSocketConnected() {
    ServiceProvider* services = ServiceProvider::Instance();
    return services != nullptr && services->SocketCommunicationService &&
           services->SocketCommunicationService->IsConnected();
}

}  // namespace

PreEndGamePurchasingHandler::PreEndGamePurchasingHandler(PurchaseSuccessCallback onPurchaseSuccess,
                                                         ReviveFlowView* reviveFlowView)
    : ReviveView(reviveFlowView), _onPurchaseSuccess(std::move(onPurchaseSuccess)) {}

PreEndGamePurchasingHandler::~PreEndGamePurchasingHandler() {
    // The subscriptions point at this object, so they must be gone before it is.
    UnsubscribeEvents();
}

void PreEndGamePurchasingHandler::SubscribePurchaseEvents() {
    QuarloPurchasingController* purchasing = QuarloPurchasingController::Instance();
    if (purchasing == nullptr)
        return;
    purchasing->OnPurchaseBegins.Resubscribe(this, &PreEndGamePurchasingHandler::PurchaseBegins);
    purchasing->OnPurchaseFailed.Resubscribe(this, &PreEndGamePurchasingHandler::PurchaseFailed);
    purchasing->OnPurchaseCancelled.Resubscribe(this,
                                                &PreEndGamePurchasingHandler::PurchaseCancelled);
    purchasing->OnPurchaseCompleted.Resubscribe(
        this, &PreEndGamePurchasingHandler::CheckPurchaseSuccessRevive);
}

void PreEndGamePurchasingHandler::UnsubscribeEvents() {
    if (QuarloPurchasingController* purchasing = QuarloPurchasingController::Instance()) {
        purchasing->OnPurchaseBegins.Remove(this, &PreEndGamePurchasingHandler::PurchaseBegins);
        purchasing->OnPurchaseFailed.Remove(this, &PreEndGamePurchasingHandler::PurchaseFailed);
        purchasing->OnPurchaseCancelled.Remove(this,
                                               &PreEndGamePurchasingHandler::PurchaseCancelled);
        purchasing->OnPurchaseCompleted.Remove(
            this, &PreEndGamePurchasingHandler::CheckPurchaseSuccessRevive);
    }
    UnsubscribeGoodsAdded();
}

void PreEndGamePurchasingHandler::UnsubscribeGoodsAdded() {
    // With the flag down this returns before touching the goods controller, so a repeated call, as
    // from the completion and then EndPurchase, does nothing.
    if (!m_listeningToGoods)
        return;
    m_listeningToGoods = false;
    QO::C().Goods().OnGoodsAdd.Remove(this, &PreEndGamePurchasingHandler::OnReviveGoodAdded);
}

engine::Task<void> PreEndGamePurchasingHandler::WaitForPurchase() {
    // Outside a purchase the source is a fresh, unfinished one, and awaiting it would last until
    // some later purchase ended.
    if (!_isUserOnPurchase)
        return engine::CompletedTask();
    return _purchaseCompleteCompletionSource.Task();
}

void PreEndGamePurchasingHandler::PurchaseBegins() {
    QO::C().Goods().OnGoodsAdd.Resubscribe(this, &PreEndGamePurchasingHandler::OnReviveGoodAdded);
    m_listeningToGoods = true;
    _isUserOnPurchase = true;
    // Results of an earlier purchase must not count for this one: with m_reviveHandled still set,
    // the new revive good would be ignored.
    m_reviveHandled = false;
    DidUserRevivePurchaseSucceeded = false;
}

void PreEndGamePurchasingHandler::PurchaseCancelled() {
    EndPurchase(false);
}

void PreEndGamePurchasingHandler::PurchaseFailed(PurchaseFailure /*failure*/) {
    EndPurchase(false);
}

void PreEndGamePurchasingHandler::EndPurchase(bool /*didSucceed*/) {
    UnsubscribeGoodsAdded();
    _isUserOnPurchase = false;
    ResetPurchaseCompleteCompletionSource();
}

void PreEndGamePurchasingHandler::ResetPurchaseCompleteCompletionSource() {
    // The source is swapped for a new one before the old one is completed, so code that resumes on
    // the result and waits again does not get the finished task.
    engine::TaskCompletionSource<void> done = std::move(_purchaseCompleteCompletionSource);
    _purchaseCompleteCompletionSource = engine::TaskCompletionSource<void>();
    done.TrySetResult();
}

void PreEndGamePurchasingHandler::CheckPurchaseSuccessRevive(
    const SuccessfulPurchasePackageData& data) {
    UnsubscribeGoodsAdded();
    if (HasReviveGood(data.PurchasedGoods)) {
        // The completion may come before the goods-added event, which then
        // no longer reaches this handler.
        if (_isUserOnPurchase && !m_reviveHandled)
            ReviveGoodDelivered();
        // Ends the purchase only after the delivery: a waiting OnReconnectBody must find the
        // outcome already recorded, and the test above needs _isUserOnPurchase still true.
        EndPurchase(true);
        QuarloLogger::Debug("success purchase with revive good, claiming revive bonus");
        return;
    }
    // A purchase without the revive good only releases the waiters; the goods listener is off
    // already.
    _isUserOnPurchase = false;
    ResetPurchaseCompleteCompletionSource();
}

bool PreEndGamePurchasingHandler::HasReviveGood(const QuarloGoodsList& goods) {
    for (const GoodGameItem* item : goods.GetGoodsOfType<GoodGameItem>())
        if (item->ID == REVIVE_GOOD_ID)
            return true;
    return false;
}

void PreEndGamePurchasingHandler::OnReviveGoodAdded(const QuarloGoodsList* goods) {
    // A list without the revive good leaves the listener on, so a later event in the same purchase
    // can still deliver it.
    if (!_isUserOnPurchase || m_reviveHandled || goods == nullptr || !HasReviveGood(*goods))
        return;
    ReviveGoodDelivered();
}

void PreEndGamePurchasingHandler::ReviveGoodDelivered() {
    // Set before anything is sent, so the completion that follows a goods event does not send a
    // second revive.
    m_reviveHandled = true;
    if (!IsTableSocketConnected()) {
        DidUserRevivePurchaseSucceeded = true;
        return;
    }
    DidUserRevivePurchaseSucceeded = false;
    ReviveEndFlow();
}

void PreEndGamePurchasingHandler::ReviveEndFlow() {
    // Sending does not depend on the popup: with no view or no popup manager the revive still goes
    // out, and only the closing is left out.
    if (_onPurchaseSuccess)
        _onPurchaseSuccess(ReviveDecision::Revive, ReviveType::RV);
    ReviveFlowView* view = ReviveView.Get();
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (view != nullptr && popups != nullptr)
        popups->RemoveAllPopupsOfType(view->GameObject().Name());
}
