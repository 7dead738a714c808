#pragma once

#include <cstdint>

#include "battlepass/IBattlePassPopupView.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BattlePassVaultCounterView;

// The vault in the lobby panel: one counter for the locked vault and one for
// the unlocked one, the current being the one of the model's lock. The lobby
// panel sets its amount; AnimateCoins and CoinsAdditive are called by the
// panel's animation events. Main thread only.
class BattlePassVaultView : public engine::Component, public IInitOnRequest {
public:
    // Template fields.
    float animationCountTime = 1.5f;  // seconds
    engine::Ref<BattlePassVaultCounterView> stateLocked;
    engine::Ref<BattlePassVaultCounterView> stateUnlocked;

    // The current counter shows the old balance; completes at once.
    engine::Task<void> Init() override;
    void SetCoinsAmount(int64_t amount);
    // Counts from the old balance to the current one, ending on the current.
    void AnimateCoins();
    // One vault fill's prize on top of the last amount, once a fill is done.
    void CoinsAdditive();
    // Null when the template leaves it unset.
    BattlePassVaultCounterView* GetCurrentStateView(bool isLocked) const;

private:
    BattlePassVaultCounterView* Current() const;
};
