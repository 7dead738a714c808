/*
 * Draws the bar's last seen state and animates it up to the model's current progress. Init draws
 * the old values; AnimateProgressAndLevelView hands the current ones to the variant's
 * InitProgressBarAnimation and refreshes the stage number afterwards. ProgressBarAnimation splits
 * the way into segments and plays them one by one through Fill, which turns a tween into an
 * awaitable task. During a segment the text is computed from the fill fraction and
 * _currentThreshold, so that field has to match the stage being filled.
 */
#include "battlepass/views/BattlePassProgressBarWithLevelView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassLevelIndicationView.h"
#include "battlepass/views/BattlePassVaultLevelIndicationView.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "platform/common/ActionUtilities.h"
#include "platform/logging/QuarloLogger.h"

BattlePassModel& BattlePassProgressBarWithLevelView::Model() {
    // Fetched on first use, so drawing methods also work before Init.
    if (_model == nullptr)
        _model = &BattlePassModel::Instance();
    return *_model;
}

float BattlePassProgressBarWithLevelView::BackgroundWidth() const {
    return progressBackground ? progressBackground->Rect().width : fullWidth;
}

void BattlePassProgressBarWithLevelView::ValidateObjectsActiveState() {
    if (progressBackground)
        progressBackground->GameObject().SetActive(true);
    if (progressFill)
        progressFill->GameObject().SetActive(true);
    if (progressText)
        progressText->GameObject().SetActive(true);
}

engine::Task<void> BattlePassProgressBarWithLevelView::Init() {
    _model = &BattlePassModel::Instance();
    ValidateObjectsActiveState();
    if (levelIndicatorView)
        levelIndicatorView->Init(GetOldStage(true));
    if (BattlePassVaultLevelIndicationView)
        BattlePassVaultLevelIndicationView->SetText(Model().CoinsPrizePerVaultBulk);
    SetViewState(GetOldProgress(), GetOldStage(false));
    co_return;
}

void BattlePassProgressBarWithLevelView::SetText(int64_t progress, int64_t threshold) {
    if (progressText)
        progressText->SetText(std::to_string(progress) + "/" + std::to_string(threshold));
}

void BattlePassProgressBarWithLevelView::SetViewState(int64_t oldProgress, int64_t oldStage) {
    const int64_t threshold = Model().GetStageCurrentThreshold(oldStage);
    if (threshold < 0) {
        QuarloLogger::Warn("Old threshold can't be less than 0");
        return;
    }
    float start = 0;
    // With 20 points of 50 the fill starts at 0.4. A threshold of 0 skips the division and leaves
    // the fill at 0.
    if (threshold != 0) {
        SetText(oldProgress, threshold);
        start = static_cast<float>(oldProgress) / static_cast<float>(threshold);
    }
    Setup(BackgroundWidth(), start);
}

void BattlePassProgressBarWithLevelView::UpdateProgressText(float amountProgressed) {
    if (_currentThreshold == 0)
        return;
    // The fill's fraction carries float noise (20/50 reads as 20.0000003):
    // a hair below a whole number is that number.
    const double reached = static_cast<double>(_currentThreshold) * amountProgressed;
    // With a threshold of 50, a fraction of 0.41 gives 20.5 and shows 21. For 20.0000003 the small
    // subtraction keeps ceil at 20, where it would otherwise show 21.
    SetText(static_cast<int64_t>(std::ceil(reached - 1e-4)), _currentThreshold);
}

void BattlePassProgressBarWithLevelView::TryPlaySound(bool soundOnlyOnFirstIteration, int64_t i) {
    if (i != 0 && soundOnlyOnFirstIteration)
        return;
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->TryPlayClip(_progressBarFillAudioClip, false);
}

engine::Task<void> BattlePassProgressBarWithLevelView::AnimateProgressAndLevelView() {
    return Run(&BattlePassProgressBarWithLevelView::AnimateBody, this);
}

engine::Task<void> BattlePassProgressBarWithLevelView::AnimateBody() {
    BattlePassModel& model = Model();
    const bool regular = model.RegularStagesInProgress();
    // With 3 regular stages completed this is 4, the stage being filled. Once they are done it is
    // the number of completed vault fills.
    const int64_t currentStage = regular ? model.CurrentStage + 1 : model.VaultCompletedBulkCount;
    auto animation = InitProgressBarAnimation(model.CurrentStageProgress, currentStage);
    co_await animation;
    // Set after the animation, so the old number stays while the bar fills. In the vault the step
    // count is shown: with 30 stages done, CurrentStage + 1 would read 31.
    if (levelIndicatorView)
        levelIndicatorView->Init(model.VaultStagesInProgress() ? model.GetStepsAmount()
                                                               : model.CurrentStage + 1);
    if (BattlePassVaultLevelIndicationView)
        BattlePassVaultLevelIndicationView->SetText(model.CoinsPrizePerVaultBulk);
}

engine::Task<void> BattlePassProgressBarWithLevelView::Fill(float from, float to) {
    // Stops a running fill first, so two tweens do not drive the bar at once.
    FillSequence.Kill();
    Setup(BackgroundWidth(), from);
    const engine::TaskCompletionSource<void> done;
    // The tween's callback can outlive the bar, so it holds a Ref and tests it instead of using
    // this.
    engine::Ref<BattlePassProgressBarWithLevelView> self(this);
    StartProgress(
        to,
        [self](float fraction) {
            if (self)
                self->UpdateProgressText(fraction);
        },
        0, _progressBarAnimTime, [done] { done.TrySetResult(); });
    // Completes when the tween's end callback sets the result.
    return done.Task();
}

engine::Task<void> BattlePassProgressBarWithLevelView::ProgressBarAnimation(
    int64_t currentStage, float currentProgress, int64_t oldStage, float oldProgress,
    bool soundOnlyOnFirstIteration, IterationCallback onCompletedIteration) {
    // The callback is moved into a by-value parameter of the body, because the animation runs on
    // after this call has returned.
    return Run(&BattlePassProgressBarWithLevelView::ProgressBarAnimationBody, this, currentStage,
               currentProgress, oldStage, oldProgress, soundOnlyOnFirstIteration,
               std::move(onCompletedIteration));
}

engine::Task<void> BattlePassProgressBarWithLevelView::ProgressBarAnimationBody(
    int64_t currentStage, float currentProgress, int64_t oldStage, float oldProgress,
    bool soundOnlyOnFirstIteration, IterationCallback onCompletedIteration) {
    BattlePassModel& model = Model();
    const int64_t currentThreshold = model.GetStageCurrentThreshold(currentStage);
    const int64_t oldThreshold =
        oldStage == currentStage ? currentThreshold : model.GetStageCurrentThreshold(oldStage);
    if (currentThreshold == -1 || oldThreshold == -1)
        co_return;

    if (oldStage == currentStage) {
        // A threshold of 0 (never sent by the server) starts or ends the
        // fill empty rather than dividing by it.
        const float from = oldThreshold != 0 ? oldProgress / static_cast<float>(oldThreshold) : 0;
        const float to =
            currentThreshold != 0 ? currentProgress / static_cast<float>(currentThreshold) : 0;
        // Within one stage, going from 20 to 35 points of 50 fills from 0.4 to 0.7.
        auto fill = Fill(from, to);
        if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
            controller->TryPlayClip(_progressBarFillAudioClip, false);
        co_await fill;
        auto frame = engine::NextFrame();
        co_await frame;
        UpdateOldStates();
        co_return;
    }

    // Going from stage 2 to 4 gives 2 here but three segments: the rest of stage 2, all of stage
    // 3, and stage 4 up to the current points. A currentStage below oldStage plays none.
    const int64_t iterationsAmount = currentStage - oldStage;
    for (int64_t i = 0; i <= iterationsAmount; ++i) {
        const float start =
            (i == 0 && oldThreshold != 0) ? oldProgress / static_cast<float>(oldThreshold) : 0;
        const float target = (i == iterationsAmount && currentThreshold != 0)
                                 ? currentProgress / static_cast<float>(currentThreshold)
                                 : 1;
        // A last segment that ends at 0, just after a stage was completed, has nothing to fill and
        // stays silent.
        if (target != 0)
            TryPlaySound(soundOnlyOnFirstIteration, i);
        if (model.VaultStagesInProgress()) {
            _currentThreshold = model.VaultBulkThreshold;
        } else {
            // Turns the stage number of this segment into an index from 0: oldStage 2 with i = 1
            // is stage 3, so Steps[2]. An index outside the list gives a threshold of 0, and
            // UpdateProgressText then leaves the text alone.
            const int64_t index = oldStage + i - 1;
            const bool known = !model.Tiers.empty() && index >= 0 &&
                               static_cast<uint64_t>(index) < model.Tiers[0].Steps.size();
            _currentThreshold =
                known ? model.Tiers[0].Steps[static_cast<size_t>(index)].StageThreshold : 0;
        }
        auto fill = Fill(start, target);
        co_await fill;
        // For stages 2 to 4 the callback receives (0, 2), (1, 2) and (2, 2), so the last call is
        // the one where both numbers agree.
        ActionUtilities::SafeCall(onCompletedIteration, static_cast<int32_t>(i), iterationsAmount);
        auto frame = engine::NextFrame();
        co_await frame;
    }
    // Writes the final text from the real progress, whatever fraction the last tween callback
    // reported.
    if (_currentThreshold != 0)
        UpdateProgressText(currentProgress / static_cast<float>(_currentThreshold));
    UpdateOldStates();
}

void BattlePassProgressBarWithLevelView::SetViewImmediately(int64_t stage, int64_t progress,
                                                            int64_t threshold) {
    if (levelIndicatorView)
        levelIndicatorView->Init(stage);
    if (BattlePassVaultLevelIndicationView)
        BattlePassVaultLevelIndicationView->SetText(Model().CoinsPrizePerVaultBulk);
    SetText(progress, threshold);
    // Killed before Setup, or a running fill would go on to overwrite the state drawn here.
    FillSequence.Kill();
    // Only the fill is clamped: 60 points of 50 draw a full bar, while the text reads 60/50.
    const float value =
        threshold != 0
            ? std::clamp(static_cast<float>(progress) / static_cast<float>(threshold), 0.0f, 1.0f)
            : 0.0f;
    Setup(BackgroundWidth(), value);
}

void BattlePassProgressBarWithLevelView::DoVaultStartAnimation() {
    if (BattlePassVaultLevelIndicationView)
        BattlePassVaultLevelIndicationView->SetText(Model().CoinsPrizePerVaultBulk);
    ShowVaultStartAnimation();
}

void BattlePassProgressBarWithLevelView::ShowVaultStartAnimation() {
    if (!_animator)
        return;
    // Once the vault state is playing, a repeated call does not trigger it again.
    if (_animator->GetCurrentStateInfo(0).IsName(BONUS_BANK_PRIZE_STATE_NAME))
        return;
    _animator->SetTrigger(BONUS_BANK_TRIGGER);
}
