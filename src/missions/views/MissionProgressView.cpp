/*
 * Moves a mission's slider, its text and the current challenge's icon and label from what the
 * player last saw to a newer state. UpdateView comes first, as it stores the mission and the
 * last-seen record that the starting state is built from. The public task methods mostly hand a
 * private coroutine body to the component's Run, and longer animations await these tasks one after
 * another. Challenge content comes from the view's own map or, after a wait, from the controller's
 * container.
 */
#include "missions/views/MissionProgressView.h"

#include <cmath>
#include <span>

#include "engine/tasks/Forget.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/QuarloMissionModel.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Awarded counts like Completed, so claiming a reward does not move the slider back.
bool IsDone(ChallengeStatus status) {
    return status == ChallengeStatus::Completed || status == ChallengeStatus::Awarded;
}

}  // namespace

void MissionProgressView::UpdateView(std::shared_ptr<QuarloMissionModel> model) {
    if (!model)
        return;
    _missionModel = std::move(model);
    QuarloMissionController* controller = QuarloMissionController::Instance();
    _missionMetaParams = controller != nullptr
                             ? controller->GetLastViewedChallenge(_missionModel->MissionType(),
                                                                  _missionModel->MissionId())
                             : std::make_shared<MissionMetaParams>();
    // Both calls read the mission and the record, so the two members have to be set before them.
    InitProgressBar();
    InitCurChallengeView();
}

bool MissionProgressView::HasLastViewed() const {
    // A record with only one of the two values counts as no record, and callers then use the
    // current statuses and the active challenge. The null test covers calls made before
    // UpdateView.
    return _missionMetaParams && _missionMetaParams->LastVisibleOrder != MissionMetaParams::NONE &&
           _missionMetaParams->LastVisibleProgress != MissionMetaParams::NONE;
}

std::shared_ptr<QuarloChallengeModel> MissionProgressView::ChallengeForAnimation(
    int32_t index) const {
    // Having no mission yet is a quiet null; the error below is kept for an index the stored
    // mission does not have.
    if (!_missionModel)
        return nullptr;
    std::shared_ptr<QuarloChallengeModel> challenge = _missionModel->GetChallengeByIndex(index);
    if (!challenge)
        QuarloLogger::Error("Mission progress view has no challenge at index " +
                            std::to_string(index) + " of mission " + _missionModel->MissionId() +
                            " (" + std::to_string(_missionModel->GetNumChallenges()) +
                            " challenges); nothing animated for it");
    return challenge;
}

engine::Task<void> MissionProgressView::AnimateMissionProgress(int32_t challengeIndex) {
    return Run(&MissionProgressView::AnimateMissionProgressBody, this, challengeIndex);
}

engine::Task<void> MissionProgressView::AnimateMissionProgressBody(int32_t challengeIndex) {
    const std::shared_ptr<QuarloChallengeModel> challenge = ChallengeForAnimation(challengeIndex);
    engine::Slider* slider = _missionProgressBar.Get();
    // The zero-based index doubles as the slider value, because it equals the number of challenges
    // before it. With the slider at 2, index 3 animates, while index 2 or 1 does nothing, so
    // repeating a finished call does not replay the swap.
    if (!challenge || slider == nullptr || challenge->Status() == ChallengeStatus::Locked ||
        !(slider->Value() < static_cast<float>(challengeIndex)))
        co_return;
    auto bar = AnimateProgressBar(challengeIndex, true);
    co_await bar;
    auto swap = AnimateSwapChallenge(challenge);
    co_await swap;
}

engine::Task<void> MissionProgressView::AnimateSwapChallenge(
    std::shared_ptr<QuarloChallengeModel> challengeModel) {
    return Run(&MissionProgressView::AnimateSwapChallengeBody, this, std::move(challengeModel));
}

engine::Task<void> MissionProgressView::AnimateSwapChallengeBody(
    std::shared_ptr<QuarloChallengeModel> challenge) {
    auto out = TriggerAnimationAndAwait(_challengeSwapOut);
    co_await out;
    // Awaited between the two animations because the content may have to be fetched first. Without
    // the wait the swap-in could still show the previous challenge.
    auto content = UpdateCurrentChallengeView(challenge);
    co_await content;
    auto in = TriggerAnimationAndAwait(_challengeSwapIn);
    co_await in;
}

void MissionProgressView::UpdateMissionProgress() {
    if (!_missionModel)
        return;
    std::vector<ChallengeStatus> statuses;
    for (const auto& challenge : _missionModel->Challenges())
        statuses.push_back(challenge->Status());
    // Detached because this method is not a coroutine; the slider below is set without waiting for
    // the content.
    engine::Forget(UpdateCurrentChallengeView(_missionModel->GetActiveChallenge()),
                   "MissionProgressView.UpdateCurrentChallengeView");
    if (engine::Slider* slider = _missionProgressBar.Get())
        slider->SetValue(static_cast<float>(GetNumOfCompletedChallenges(statuses)));
}

engine::Task<void> MissionProgressView::TriggerAnimationAndAwait(std::string trigger) {
    // The shared wait ends quietly when the animator goes during it.
    return AnimatorExtensions::AwaitAnimationTrigger(_animator, std::move(trigger));
}

engine::Task<void> MissionProgressView::AnimateProgressBar(int32_t progress,
                                                           bool updateProgressTextInAnimation) {
    return Run(&MissionProgressView::AnimateProgressBarBody, this, progress,
               updateProgressTextInAnimation);
}

engine::Task<void> MissionProgressView::AnimateProgressBarBody(int32_t progress,
                                                               bool updateProgressTextInAnimation) {
    auto tween = TweenProgressBar(static_cast<float>(progress), updateProgressTextInAnimation);
    co_await tween;
    // The tween's result is ignored, so a killed tween also gets its text, taken from wherever the
    // slider stopped.
    if (!updateProgressTextInAnimation)
        WriteProgressTextFromSlider();
}

engine::Task<bool> MissionProgressView::TweenProgressBar(float value, bool textInAnimation) {
    return Run(&MissionProgressView::TweenProgressBarBody, this, value, textInAnimation);
}

engine::Task<bool> MissionProgressView::TweenProgressBarBody(float value, bool textInAnimation) {
    engine::Slider* slider = _missionProgressBar.Get();
    if (slider == nullptr)
        co_return false;
    engine::Tween tween =
        engine::Tweens::SliderValue(*slider, value, engine::Seconds(_progressUpdateDuration));
    tween.SetEase(_progressEase);
    if (textInAnimation && _missionProgressText)
        tween.OnUpdate([self = engine::Ref<MissionProgressView>(this)] {
            if (MissionProgressView* view = self.Get())
                view->WriteProgressTextFromSlider();
        });
    auto completion = tween.Completion();
    const bool completed = co_await completion;
    co_return completed;
}

void MissionProgressView::WriteProgressTextFromSlider() {
    // Cutting the fraction means a step is counted only once the bar reaches it: a slider at 2.7
    // of 5 writes "2/5".
    if (const engine::Slider* slider = _missionProgressBar.Get())
        UpdateProgressText(static_cast<int32_t>(std::trunc(slider->Value())),
                           static_cast<int32_t>(std::trunc(slider->MaxValue())));
}

void MissionProgressView::UpdateProgressText(int32_t currentValue, int32_t maxValue) {
    if (engine::Text* text = _missionProgressText.Get())
        text->SetText(std::to_string(currentValue) + "/" + std::to_string(maxValue));
}

void MissionProgressView::InitProgressBar() {
    engine::Slider* slider = _missionProgressBar.Get();
    if (!_isAccumulativeProgress || !_missionModel || slider == nullptr)
        return;
    const auto& challenges = _missionModel->Challenges();
    const int32_t count = static_cast<int32_t>(challenges.size());
    // With five challenges and _startProgressFromOne the maximum is 4, so the bar is full once
    // four are done.
    slider->SetMaxValue(static_cast<float>(_startProgressFromOne ? count - 1 : count));
    // With a record the bar starts from the old statuses, which leaves the difference for the
    // animation. If two challenges were done when last seen and three are now, the slider starts
    // at 2.
    const bool seen = HasLastViewed();
    std::vector<ChallengeStatus> statuses;
    for (const auto& challenge : challenges)
        statuses.push_back(seen ? _missionMetaParams->GetChallengeLastVisibleStatus(*challenge)
                                : challenge->Status());
    slider->SetValue(static_cast<float>(GetNumOfCompletedChallenges(statuses)));
}

void MissionProgressView::InitCurChallengeView() {
    if (!_currentChallengeIcon || !_currentChallengeText)
        return;
    engine::Forget(UpdateCurrentChallengeView(GetCurrentChallenge()),
                   "MissionProgressView.InitCurChallengeView");
}

engine::Task<void> MissionProgressView::UpdateCurrentChallengeView(
    std::shared_ptr<QuarloChallengeModel> curChallengeModel) {
    return Run(&MissionProgressView::UpdateCurrentChallengeViewBody, this,
               std::move(curChallengeModel));
}

// The challenge is held by value, so it stays alive during the fetch even if UpdateView stores
// another mission meanwhile.
engine::Task<void> MissionProgressView::UpdateCurrentChallengeViewBody(
    std::shared_ptr<QuarloChallengeModel> challenge) {
    if (!challenge)
        co_return;
    // The view's own content needs no controller and no wait, so this path finishes without
    // suspending.
    const auto own = _challengesContent.find(challenge->ChallengeType());
    if (own != _challengesContent.end()) {
        SetChallengeContent(*challenge, &own->second);
        co_return;
    }
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr)
        co_return;
    auto fetch = controller->GetContentContainers();
    const bool held = co_await fetch;
    // Looked up again because the controller may have gone while the fetch was awaited; the
    // earlier pointer must not be used after that point.
    controller = QuarloMissionController::Instance();
    if (!held || controller == nullptr || !controller->MissionsContentContainer)
        co_return;
    const auto& content = controller->MissionsContentContainer->ChallengesContent();
    const auto entry = content.find(challenge->ChallengeType());
    if (entry != content.end())
        SetChallengeContent(*challenge, &entry->second);
}

void MissionProgressView::SetChallengeContent(const QuarloChallengeModel& curChallengeModel,
                                              const ChallengeContent* challengeContent) {
    if (challengeContent == nullptr)
        return;
    if (engine::Image* icon = _currentChallengeIcon.Get())
        icon->SetSprite(challengeContent->ChallengeIcons.BasicChallengeIcon);
    // The icon is already set here, so a missing label does not hold it back.
    engine::Text* label = _currentChallengeText.Get();
    if (label == nullptr)
        return;
    const int32_t target = curChallengeModel.ChallengeStepsCount();
    // Only exactly 1 takes the singular, which is written without formatting, so a {0} in it would
    // show literally. Any other target, 0 included, goes through the plural: "Win {0} times" with
    // target 5 becomes "Win 5 times".
    if (target == 1) {
        label->SetText(challengeContent->ChallengeText.SingularText);
        return;
    }
    const std::string& plural = challengeContent->ChallengeText.PluralText;
    const std::string argument = std::to_string(target);
    // The result is empty when the text is not a valid format, so both the warning and the
    // fallback to the raw text depend on it.
    std::optional<std::string> filled = CompositeFormat::Format(plural, std::span(&argument, 1));
    if (!filled)
        QuarloLogger::Warn("Challenge text is not a valid format, shown as it is: " + plural);
    label->SetText(filled ? std::move(*filled) : plural);
}

std::shared_ptr<QuarloChallengeModel> MissionProgressView::GetCurrentChallenge() {
    if (!_missionModel)
        return nullptr;
    if (HasLastViewed())
        return _missionModel->GetChallengeByIndex(_missionMetaParams->LastVisibleOrder - 1);
    return _missionModel->GetActiveChallenge();
}

int32_t MissionProgressView::GetNumOfCompletedChallenges(
    const std::vector<ChallengeStatus>& statuses) {
    int32_t count = 0;
    // Position does not matter, only status: Awarded, Locked, Completed gives 2, and an empty list
    // gives 0.
    for (ChallengeStatus status : statuses)
        if (IsDone(status))
            ++count;
    return count;
}
