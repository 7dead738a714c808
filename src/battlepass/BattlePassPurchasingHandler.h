#pragma once

#include "engine/tasks/Task.h"
#include "purchasing/DefaultQuarloPurchasingHandler.h"

class QuarloPurchasingController;

// How the battle pass shows a purchase. The purchasing controller asks it
// before its default handler about every purchase: a success whose goods
// hold the pass activation ("BT") refreshes the pass's progress and opens
// the pass's own purchase-successful (or thank-you) popup; any failure first
// closes the pass popup and the activate popup, then shows what the default
// handler shows. Everything else is left to the next handler.
//
// It only shows: the purchase's goods were credited when the purchase
// completed. The battle pass controller makes one in Initialize and
// registers it; it must be removed from the purchasing controller before it
// goes. Main thread only.
class BattlePassPurchasingHandler : public DefaultQuarloPurchasingHandler {
public:
    explicit BattlePassPurchasingHandler(QuarloPurchasingController& controller);

    // False for a purchase that is not the pass's. Otherwise true, also when
    // the pass controller or its content container is missing (a Warn line;
    // nothing shown).
    engine::Task<bool> OnPurchaseSuccess(SuccessfulPurchasePackageData data) override;
    // Closes the pass and activate popups (a Warn line for each that is not
    // open), then answers what the default handler answers.
    engine::Task<bool> OnPurchaseFailed(PurchaseFailure failReason) override;

private:
    // Touches nothing of the handler, which may be gone once it resumes.
    static engine::Task<bool> ShowPassPurchase(QuarloGoodsList purchasedGoods);
};
