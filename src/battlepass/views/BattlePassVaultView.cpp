/*
 * Passes the pass model's balances to whichever of two counters matches the model's lock. The
 * counter is looked up again on each call, so a lock change between two calls sends the next
 * amount to the other counter. Where that counter is unset, the call does nothing.
 */
#include "battlepass/views/BattlePassVaultView.h"

#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassVaultCounterView.h"

engine::Task<void> BattlePassVaultView::Init() {
    SetCoinsAmount(BattlePassModel::Instance().GetOldVaultBalance());
    co_return;
}

void BattlePassVaultView::SetCoinsAmount(int64_t amount) {
    if (BattlePassVaultCounterView* counter = Current())
        counter->SetCoinsAmount(amount);
}

void BattlePassVaultView::AnimateCoins() {
    const BattlePassModel& model = BattlePassModel::Instance();
    if (BattlePassVaultCounterView* counter = Current())
        counter->AnimateCoinsAmount(model.GetOldVaultBalance(), model.GetVaultCurrentBalance(),
                                    true, animationCountTime);
}

void BattlePassVaultView::CoinsAdditive() {
    const BattlePassModel& model = BattlePassModel::Instance();
    // The count is only compared with 0: three completed fills still add one fill's prize, and
    // none still reaches the counter, with 0 to add.
    if (BattlePassVaultCounterView* counter = Current())
        counter->CoinsAdditive(model.VaultCompletedBulkCount > 0 ? model.CoinsPrizePerVaultBulk
                                                                 : 0);
}

BattlePassVaultCounterView* BattlePassVaultView::GetCurrentStateView(bool isLocked) const {
    return isLocked ? stateLocked.Get() : stateUnlocked.Get();
}

BattlePassVaultCounterView* BattlePassVaultView::Current() const {
    return GetCurrentStateView(BattlePassModel::Instance().IsVaultLocked());
}
