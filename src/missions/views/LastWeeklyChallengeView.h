#pragma once

#include "engine/tasks/Task.h"
#include "missions/views/WeeklyChallengeView.h"

// The last challenge of the weekly dash: its prize chest at the slider's
// end, placed in the panel and updated in place. Its completion plays the
// chest sound, and the first-time animation ends by opening its prize list.
class LastWeeklyChallengeView : public WeeklyChallengeView {
public:
    // After one frame, clicks the first button inside the reward container,
    // as if the player had tapped the prize; nothing without one.
    engine::Task<void> PlayFTUEAnimation();

protected:
    void OnChangingStateFromActiveToClaimed() override;

private:
    engine::Task<void> PlayFTUEAnimationBody();
};
