/*
 * Turns a balance into one animator trigger per shield icon. SetBalanceText and
 * PlayUpdateAnimation both go through SetBalanceView to SetIcons, a task that is not awaited; only
 * the latter spreads the icons over time. Runs share _animationCancellationTokenSource, through
 * which a new run or the view's destruction cuts short the animated one before it.
 */
#include "lobby/views/LobbyShieldBalanceView.h"

#include "engine/anim/Animator.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/user/QuarloUserController.h"

const int32_t LobbyShieldBalanceView::SHIELD_IN_TRIGGER = engine::Animator::StringToHash("active");
const int32_t LobbyShieldBalanceView::SHIELD_OUT_TRIGGER =
    engine::Animator::StringToHash("inactive");

void LobbyShieldBalanceView::SetBalanceText(int64_t balance) {
    // A user without shields yet (the base set-up creates the currency right
    // after this) has shown balance as the current one, not an Error line.
    QuarloUserController* users = QuarloUserController::Instance();
    QuarloUserModel* user = users != nullptr ? users->UserModel() : nullptr;
    const int64_t current =
        user != nullptr && user->HasCurrencyType(CurrencyType) ? GetCurrentBalance() : balance;
    SetBalanceView(balance, false);
    StoreCurrentBalanceInPrefs(current);
}

void LobbyShieldBalanceView::PlayUpdateAnimation(int64_t, int64_t currentBalance) {
    SetBalanceView(currentBalance, true);
}

void LobbyShieldBalanceView::Destroyed() {
    if (_animationCancellationTokenSource)
        _animationCancellationTokenSource->Cancel();
    LobbyCurrencyBalanceView::Destroyed();
}

void LobbyShieldBalanceView::SetBalanceView(int64_t balance, bool animate) {
    engine::Forget(Run(&LobbyShieldBalanceView::SetIcons, this, balance, animate),
                   "LobbyShieldBalanceView.SetBalanceView");
}

engine::Task<void> LobbyShieldBalanceView::SetIcons(int64_t balance, bool animate) {
    // This comes before any trigger is set. The cancelled wait ends at once, so the older run
    // writes its remaining icons first and this run's triggers then replace them.
    if (_animationCancellationTokenSource)
        _animationCancellationTokenSource->Cancel();
    engine::CancellationToken token;
    if (animate) {
        _animationCancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
        token = _animationCancellationTokenSource->Token();
    }
    bool cancelled = false;
    for (size_t i = 0; i < _shieldIcons.size(); ++i) {
        if (engine::Animator* icon = _shieldIcons[i].Get()) {
            // A trigger that no transition has used yet stays pending. Without these resets, one
            // from an earlier update could fire beside the new one.
            icon->ResetTrigger(SHIELD_IN_TRIGGER);
            icon->ResetTrigger(SHIELD_OUT_TRIGGER);
            // With five icons and a balance of 3, icons 0 to 2 go in and 3 and 4 go out. The index
            // is cast to signed so that a negative balance lights none instead of being compared
            // as a huge unsigned number.
            icon->SetTrigger(static_cast<int64_t>(i) < balance ? SHIELD_IN_TRIGGER
                                                               : SHIELD_OUT_TRIGGER);
        }
        // Cut short: the remaining icons at once, with this update's balance.
        if (!animate || cancelled)
            continue;
        const bool waited =
            co_await engine::Delay(engine::Seconds(_delayBetweenShieldsAnimation), token);
        // A cancelled wait returns false. The loop goes on without further waits rather than
        // stopping, so no icon is left without a trigger.
        cancelled = !waited;
    }
}
