#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "gondel/flow/revive/ReviveDecision.h"
#include "gondel/flow/revive/ReviveType.h"
#include "purchasing/PurchaseFailure.h"

class QuarloGoodsList;
class ReviveFlowView;
struct SuccessfulPurchasePackageData;

// Watches the purchasing controller while the revive popup is open: a
// purchase that delivers the revive good (a "GI" of id 1000) asks for the
// revive at once, (Revive, RV), when the table's socket is connected, and
// removes the revive popups; on a lost connection it asks for nothing and
// keeps DidUserRevivePurchaseSucceeded set, so that the owner's reconnect
// sends the request once and clears the flag. One request per delivered
// revive, whether the goods-added event or the completion comes first. The
// owner can await the end of a purchase in progress. Owned by the match's
// pre-end-game step; main thread only.
class PreEndGamePurchasingHandler {
public:
    using PurchaseSuccessCallback = std::function<void(ReviveDecision, ReviveType)>;
    static constexpr int32_t REVIVE_GOOD_ID = 1000;

    PreEndGamePurchasingHandler(PurchaseSuccessCallback onPurchaseSuccess,
                                ReviveFlowView* reviveFlowView);
    ~PreEndGamePurchasingHandler();
    PreEndGamePurchasingHandler(const PreEndGamePurchasingHandler&) = delete;
    PreEndGamePurchasingHandler& operator=(const PreEndGamePurchasingHandler&) = delete;

    // The four purchase events, each held once however often this runs.
    // Nothing without a purchasing controller.
    void SubscribePurchaseEvents();
    // The four events and the goods-added handler.
    void UnsubscribeEvents();
    // Completes at once without a purchase in progress, else when it ends.
    engine::Task<void> WaitForPurchase();

    void PurchaseBegins();
    void PurchaseCancelled();
    void PurchaseFailed(PurchaseFailure failure);
    // Ends the purchase in progress: the goods-added handler goes and the
    // waiting owner is released. The flag is not changed here: it is set
    // only by a delivered revive that could not be sent.
    void EndPurchase(bool didSucceed);
    void ResetPurchaseCompleteCompletionSource();
    void CheckPurchaseSuccessRevive(const SuccessfulPurchasePackageData& data);
    static bool HasReviveGood(const QuarloGoodsList& goods);
    void OnReviveGoodAdded(const QuarloGoodsList* goods);
    // The revive request (Revive, RV), then the revive popups removed.
    void ReviveEndFlow();

    // A bought revive not yet sent on a connected socket.
    bool DidUserRevivePurchaseSucceeded = false;
    engine::Ref<ReviveFlowView> ReviveView;

    bool IsUserOnPurchase() const { return _isUserOnPurchase; }

private:
    // Sends the delivered revive now, or keeps it for the reconnect.
    void ReviveGoodDelivered();
    void UnsubscribeGoodsAdded();

    PurchaseSuccessCallback _onPurchaseSuccess;
    bool _isUserOnPurchase = false;
    // This purchase's revive good was already handled.
    bool m_reviveHandled = false;
    bool m_listeningToGoods = false;
    engine::TaskCompletionSource<void> _purchaseCompleteCompletionSource;
};
