/*
 * Supplies the shared progress bar with the lobby's own starting point and reports each finished
 * segment to listeners. A visible bar animates from the stored stage and progress to the current
 * ones; a hidden one just updates the stored values. While the model says the lobby is moving from
 * regular stages into the vault, the target is replaced and the level view is updated here too.
 */
#include "battlepass/views/LobbyBattlePassProgressBarWithLevelView.h"

#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassLevelIndicationView.h"
#include "engine/core/GameObject.h"

engine::Task<void> LobbyBattlePassProgressBarWithLevelView::InitProgressBarAnimation(
    int64_t currentProgress, int64_t currentStage) {
    if (!GameObject().ActiveInHierarchy()) {
        // Nobody sees the bar: the stored values catch up at once.
        UpdateOldStates();
        return engine::CompletedTask();
    }
    return InitProgressBarRegularStepAnimation(currentProgress, currentStage);
}

engine::Task<void> LobbyBattlePassProgressBarWithLevelView::InitProgressBarRegularStepAnimation(
    int64_t currentProgress, int64_t currentStage) {
    return Run(&LobbyBattlePassProgressBarWithLevelView::RegularStepAnimationBody, this,
               currentProgress, currentStage);
}

engine::Task<void> LobbyBattlePassProgressBarWithLevelView::RegularStepAnimationBody(
    int64_t currentProgress, int64_t currentStage) {
    BattlePassModel& model = Model();
    int64_t oldStage = GetOldStage(false);
    // In the move into the vault the caller's target is dropped for an empty bar one past the last
    // step: with 10 steps, stage 11 at progress 0. The old stage is read again with force set.
    if (model.LobbyShouldTransitionFromRegularToVaultStages()) {
        oldStage = model.GetLobbyOldStage(true);
        currentProgress = 0;
        currentStage = model.GetStepsAmount() + 1;
    }
    const int64_t oldProgress = GetOldProgress();
    // Set after the move into the vault may have replaced oldStage, so that the threshold belongs
    // to the stage the animation starts from.
    _currentThreshold = model.GetStageCurrentThreshold(oldStage);
    auto animation = ProgressBarAnimation(
        currentStage, static_cast<float>(currentProgress), oldStage,
        static_cast<float>(oldProgress), true,
        [this](int32_t iteration, int64_t total) { LevelUp(iteration, total); });
    co_await animation;
}

void LobbyBattlePassProgressBarWithLevelView::LevelUp(int32_t iteration, int64_t iterationTotal) {
    BattlePassModel& model = Model();
    // Iterations count from 0, hence the + 1: from old stage 7, the first finished segment shows
    // 8.
    if (model.LobbyShouldTransitionFromRegularToVaultStages())
        UpdateLevelView(iteration + 1, model.GetLobbyOldStage(true));
    OnLevelUp.Invoke(iteration);
    OnLevelUpWithIterationTotal.Invoke(iteration, iterationTotal);
}

void LobbyBattlePassProgressBarWithLevelView::UpdateLevelView(int32_t additionToOldLevel,
                                                              int64_t oldStage) {
    const int64_t stage = oldStage + additionToOldLevel;
    // The target one past the last step is not a level to show: with 10 steps, 10 is animated and
    // 11 is left out.
    if (stage <= Model().GetStepsAmount() && levelIndicatorView)
        levelIndicatorView->AnimateLevelChange(stage);
}

int64_t LobbyBattlePassProgressBarWithLevelView::GetOldProgress() {
    return Model().GetLobbyOldProgress();
}

int64_t LobbyBattlePassProgressBarWithLevelView::GetOldStage(bool force) {
    return Model().GetLobbyOldStage(force);
}

void LobbyBattlePassProgressBarWithLevelView::UpdateOldStates() {
    // During the move into the vault the panel moves the stored values to
    // the vault's start itself.
    if (!Model().LobbyShouldTransitionFromRegularToVaultStages())
        Model().UpdateOldLobbyPrefs(false);
}
