#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "lobby/views/LobbyCurrencyBalanceView.h"

namespace engine {
class Animator;
}

// The shield balance as a row of icons: the first balance icons get the
// trigger "active", the others "inactive". An animated update (a balance
// change) lights them one by one, _delayBetweenShieldsAnimation seconds
// apart; a newer update cuts the running one short, which then sets its
// remaining icons at once. No number roll. Main thread only.
class LobbyShieldBalanceView : public LobbyCurrencyBalanceView {
public:
    static const int32_t SHIELD_IN_TRIGGER;
    static const int32_t SHIELD_OUT_TRIGGER;

    // Shows balance at once, then stores the current balance as last seen.
    void SetBalanceText(int64_t balance) override;
    void PlayUpdateAnimation(int64_t lastSeenBalance, int64_t currentBalance) override;

    std::vector<engine::Ref<engine::Animator>> _shieldIcons;
    float _delayBetweenShieldsAnimation = 0.1f;

protected:
    void Destroyed() override;

private:
    void SetBalanceView(int64_t balance, bool animate);
    engine::Task<void> SetIcons(int64_t balance, bool animate);

    std::unique_ptr<engine::CancellationTokenSource> _animationCancellationTokenSource;
};
