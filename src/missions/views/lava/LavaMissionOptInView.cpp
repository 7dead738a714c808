/*
 * Turns a count update of the opt-in into opponent spawns: the base view takes the count first,
 * then a loop asks the animations handler for one avatar after another until their share has
 * caught up. _currentShowingAvatars is both the number spawned and the index of the next avatar.
 */
#include "missions/views/lava/LavaMissionOptInView.h"

#include "missions/model/OptInUpdateData.h"

void LavaMissionOptInView::SetViewWithOptInData(const OptInUpdateData& optInUpdateData) {
    MissionOptInView::SetViewWithOptInData(optInUpdateData);
    TryShowNewAvatars(optInUpdateData);
}

void LavaMissionOptInView::TryShowNewAvatars(const OptInUpdateData& optInUpdateData) {
    LavaMissionAnimationsHandler* handler = _lavaMissionAnimationsHandler.Get();
    if (handler == nullptr)
        return;
    // A count past its target (or a target of 0) would keep the share test
    // true for ever: no spawn goes past the last opponent.
    const auto opponents = static_cast<int32_t>(handler->GetOppAvatarsAnimators().size());
    while (_currentShowingAvatars < opponents && ShouldShowNewAvatar(optInUpdateData)) {
        handler->ShowAvatar(_currentShowingAvatars);
        // Raised before the next test, which reads it: with 10 opponents and 35 of 100, the shares
        // 0, 0.1, 0.2 and 0.3 pass and 0.4 ends the loop.
        ++_currentShowingAvatars;
    }
}

bool LavaMissionOptInView::ShouldShowNewAvatar(const OptInUpdateData& optInUpdateData) const {
    const LavaMissionAnimationsHandler* handler = _lavaMissionAnimationsHandler.Get();
    const auto opponents =
        handler != nullptr ? static_cast<float>(handler->GetOppAvatarsAnimators().size()) : 0.0f;
    // No opponents counts as a full share, which also avoids dividing by zero.
    const float shown =
        opponents > 0 ? static_cast<float>(_currentShowingAvatars) / opponents : 1.0f;
    const float counted = static_cast<float>(optInUpdateData.CurrentNumber) /
                          static_cast<float>(optInUpdateData.TargetNumber);
    return shown < counted;
}

engine::Task<void> LavaMissionOptInView::ShowPlayerSpawn() {
    // The task ends without waiting for the spawn to play out.
    if (LavaMissionAnimationsHandler* handler = _lavaMissionAnimationsHandler.Get())
        handler->ShowPlayerAvatar(false);
    co_return;
}
