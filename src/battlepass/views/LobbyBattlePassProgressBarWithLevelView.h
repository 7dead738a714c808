#pragma once

#include <cstdint>

#include "battlepass/views/BattlePassProgressBarWithLevelView.h"
#include "engine/events/Event.h"

// The lobby panel's progress bar. It animates from what the lobby panel
// last showed (the lobby's stored values) and stores the current values at
// the end; on a hidden panel it only stores them. When the vault has
// started since the lobby last showed a regular stage, it fills the
// remaining regular stages and stops empty at the start of the vault (the
// panel then moves the stored values itself). Every completed segment is
// reported to the panel. Main thread only.
class LobbyBattlePassProgressBarWithLevelView : public BattlePassProgressBarWithLevelView {
public:
    // Raised per completed segment: the segment (from 0); and with it the
    // number of stages or vault fills the animation crosses.
    engine::Event<int32_t> OnLevelUp;
    engine::Event<int32_t, int64_t> OnLevelUpWithIterationTotal;

    // Starts the animation from the lobby's stored values.
    engine::Task<void> InitProgressBarRegularStepAnimation(int64_t currentProgress,
                                                           int64_t currentStage);
    // The stage number oldStage + additionToOldLevel, up to the last step.
    void UpdateLevelView(int32_t additionToOldLevel, int64_t oldStage);
    // The per-segment callback of the animation.
    void LevelUp(int32_t iteration, int64_t iterationTotal);

protected:
    engine::Task<void> InitProgressBarAnimation(int64_t currentProgress,
                                                int64_t currentStage) override;
    int64_t GetOldProgress() override;
    int64_t GetOldStage(bool force) override;
    void UpdateOldStates() override;

private:
    engine::Task<void> RegularStepAnimationBody(int64_t currentProgress, int64_t currentStage);
};
