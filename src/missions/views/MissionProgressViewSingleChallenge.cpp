/*
 * Fills one progress bar and its text for a single challenge and plays the animations between
 * challenges. AnimateMissionProgress and AnimateSwapChallenge hand coroutine bodies to Run, while
 * the enter and swap animations are triggers that the caller awaits. A swap passes through
 * UpdateCurrentChallengeView, which resets the bar before the base class refreshes the remaining
 * content.
 */
#include "missions/views/MissionProgressViewSingleChallenge.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "missions/model/QuarloMissionModel.h"

engine::Task<void> MissionProgressViewSingleChallenge::AnimateMissionProgress(
    int32_t challengeIndex) {
    return Run(&MissionProgressViewSingleChallenge::AnimateSingleProgressBody, this,
               challengeIndex);
}

engine::Task<void> MissionProgressViewSingleChallenge::AnimateSingleProgressBody(
    int32_t challengeIndex) {
    const std::shared_ptr<QuarloChallengeModel> challenge = ChallengeForAnimation(challengeIndex);
    if (!challenge)
        co_return;
    // The target is a step count, not a fraction, because InitProgressBar sets the slider's
    // maximum to the number of steps: 3 of 5 steps tweens to 3.0.
    auto tween = TweenProgressBar(static_cast<float>(challenge->ChallengeProgress()), true);
    co_await tween;
}

engine::Task<void> MissionProgressViewSingleChallenge::AnimateSwapChallenge(
    std::shared_ptr<QuarloChallengeModel> challengeModel) {
    return Run(&MissionProgressViewSingleChallenge::SwapBody, this, std::move(challengeModel));
}

engine::Task<void> MissionProgressViewSingleChallenge::SwapBody(
    std::shared_ptr<QuarloChallengeModel> challenge) {
    engine::Text* text = _missionProgressText.Get();
    // The closing text needs its widget; when that is unset, a completed mission goes through the
    // ordinary swap below.
    if (_missionModel && _missionModel->MissionStatus() == MissionStatus::Completed &&
        text != nullptr) {
        text->SetText(ALL_CHALLENGES_COMPLETED);
        co_return;
    }
    // Each stage is awaited before the next starts, so the content changes only between the out
    // and in animations.
    auto out = AnimateChallengeSwapOut();
    co_await out;
    auto content = UpdateCurrentChallengeView(challenge);
    co_await content;
    auto in = AnimateChallengeSwapIn();
    co_await in;
}

void MissionProgressViewSingleChallenge::InitProgressBar() {
    // Without an active challenge the pointer is null, and the overload leaves the bar and text as
    // they were.
    if (_missionModel)
        InitProgressBar(_missionModel->GetActiveChallenge().get());
}

void MissionProgressViewSingleChallenge::InitProgressBar(
    const QuarloChallengeModel* challengeModel) {
    if (challengeModel == nullptr)
        return;
    const int32_t steps = challengeModel->ChallengeStepsCount();
    const int32_t progress = challengeModel->ChallengeProgress();
    if (engine::Slider* slider = _missionProgressBar.Get()) {
        // The maximum goes in before the value, so that the value meets the new challenge's range:
        // going from 3 steps to 4 of 6, a value of 4 would otherwise meet a maximum of 3.
        slider->SetMaxValue(static_cast<float>(steps));
        slider->SetValue(static_cast<float>(progress));
    }
    UpdateProgressText(progress, steps);
}

engine::Task<void> MissionProgressViewSingleChallenge::UpdateCurrentChallengeView(
    std::shared_ptr<QuarloChallengeModel> curChallengeModel) {
    // Runs at the call itself, before the base's task is returned, and must precede the move,
    // which empties the pointer.
    InitProgressBar(curChallengeModel.get());
    return MissionProgressView::UpdateCurrentChallengeView(std::move(curChallengeModel));
}

engine::Task<void> MissionProgressViewSingleChallenge::AnimateChallengeEnter() {
    return TriggerAnimationAndAwait(_challengeSwapIn);
}

engine::Task<void> MissionProgressViewSingleChallenge::AnimateChallengeSwapOut() {
    return TriggerAnimationAndAwait(_challengeSwapOut);
}

engine::Task<void> MissionProgressViewSingleChallenge::AnimateChallengeSwapIn() {
    return TriggerAnimationAndAwait(_challengeSwapIn);
}
