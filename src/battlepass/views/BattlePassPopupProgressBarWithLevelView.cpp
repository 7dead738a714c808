/*
 * Feeds the shared bar animation with the popup's old and new values and answers taps on the bar.
 * InitProgressBarAnimation supplies the start and target, and the segment callback goes to
 * UpdateLevelView, which changes the number or switches to the vault look. Separately, OnClick,
 * OnTooltipHidden and SetToolTipAllowed take _isToolTipAllowed through a cycle of shown, hidden
 * and cooled down.
 */
#include "battlepass/views/BattlePassPopupProgressBarWithLevelView.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassHapticsConstants.h"
#include "battlepass/views/BattlePassLevelIndicationView.h"
#include "battlepass/views/GenericPunchAnimation.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "platform/widgets/QuarloTextTooltipView.h"

engine::Task<void> BattlePassPopupProgressBarWithLevelView::InitProgressBarAnimation(
    int64_t currentProgress, int64_t currentStage) {
    return Run(&BattlePassPopupProgressBarWithLevelView::AnimationBody, this, currentProgress,
               currentStage);
}

engine::Task<void> BattlePassPopupProgressBarWithLevelView::AnimationBody(int64_t currentProgress,
                                                                          int64_t currentStage) {
    BattlePassModel& model = Model();
    if (progressText)
        progressText->GameObject().SetActive(true);
    const int64_t oldStage = GetOldStage(false);
    const int64_t oldProgress = GetOldProgress();
    _currentThreshold = model.GetCurrentStageThreshold();
    // On the move into the vault the target becomes one past the last regular stage. With 30 steps
    // and OldStage 27, the bar runs from 28 (GetOldStage adds 1) to 31.
    if (model.PopupShouldTransitionFromRegularToVaultStages())
        currentStage = model.GetStepsAmount() + 1;
    // The callback's iteration starts at 0, so 1 is added: with oldStage 28 the first completed
    // segment reports stage 29. oldStage is captured by value because the callback runs after this
    // call.
    auto animation = ProgressBarAnimation(
        currentStage, static_cast<float>(currentProgress), oldStage,
        static_cast<float>(oldProgress), false,
        [this, oldStage](int32_t iteration, int64_t) { UpdateLevelView(iteration + 1, oldStage); });
    co_await animation;
}

void BattlePassPopupProgressBarWithLevelView::UpdateLevelView(int32_t additionToOldLevel,
                                                              int64_t oldStage) {
    BattlePassModel& model = Model();
    const int64_t stage = oldStage + additionToOldLevel;
    // With CurrentStage 5 the number may reach 6, the stage being filled; 7 is dropped without a
    // clip.
    if (stage > model.CurrentStage + 1)
        return;
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->TryPlayClip(_progressBarFullAudioClip, false);
    if (model.PopupShouldTransitionFromRegularToVaultStages() && stage > model.GetStepsAmount())
        DoVaultStartAnimation();
    else if (levelIndicatorView)
        levelIndicatorView->AnimateLevelChange(stage);
}

int64_t BattlePassPopupProgressBarWithLevelView::GetOldProgress() {
    return Model().OldStageProgress;
}

int64_t BattlePassPopupProgressBarWithLevelView::GetOldStage(bool /*force*/) {
    BattlePassModel& model = Model();
    // The result has two scales: a stage number counted from 1 during regular stages and the move
    // into the vault, and a count of vault fills after that. The move is tested too, so that the
    // remaining regular stages are still replayed. The force argument has no effect here.
    if (model.RegularStagesInProgress() || model.PopupShouldTransitionFromRegularToVaultStages())
        return model.OldStage + 1;
    return model.OldVaultBulk;
}

void BattlePassPopupProgressBarWithLevelView::OnClick() {
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller != nullptr)
        controller->TryPlayHaptic(BattlePassHapticsConstants::WeakPreset);
    if (_genericPunchAnimation)
        _genericPunchAnimation->PunchAnimation(true);
    engine::RectTransform* rect = GameObject().RectTransformOrNull();
    // The haptic and the punch above are given even when the tooltip is refused here.
    if (rect == nullptr || !_isToolTipAllowed || !_tooltipView)
        return;
    _isToolTipAllowed = false;
    _tooltipView->Initialize(*rect, _tooltipText,
                             controller != nullptr ? controller->SoundsGameAdapter() : nullptr);
    _tooltipView->PlayShowAnimation();
    _tooltipView->RealignTooltip(*rect);
    // The tooltip is reused, so without the removal a second opening would start two cooldowns on
    // hiding.
    _tooltipView->OnHideAnimEnded.Remove(this,
                                         &BattlePassPopupProgressBarWithLevelView::OnTooltipHidden);
    _tooltipView->OnHideAnimEnded.Add(this,
                                      &BattlePassPopupProgressBarWithLevelView::OnTooltipHidden);
}

void BattlePassPopupProgressBarWithLevelView::OnTooltipHidden() {
    engine::Forget(Run(&BattlePassPopupProgressBarWithLevelView::SetToolTipAllowed, this),
                   "BattlePassPopupProgressBarWithLevelView.SetToolTipAllowed");
}

engine::Task<void> BattlePassPopupProgressBarWithLevelView::SetToolTipAllowed() {
    auto wait =
        engine::Delay(engine::Milliseconds(static_cast<int64_t>(_tooltipCooldown * 1000.0f)));
    co_await wait;
    _isToolTipAllowed = true;
}

void BattlePassPopupProgressBarWithLevelView::Destroyed() {
    FillSequence.Kill();
    if (_tooltipView)
        engine::Destroy(&_tooltipView->GameObject());
}
