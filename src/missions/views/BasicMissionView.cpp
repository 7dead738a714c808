/*
 * Runs a mission's row of challenge slots through a cancellable flow on top of the base template's
 * steps. PlayFlows creates a new cancellation source for each run, and the steps here consult it
 * before they show or save anything. Enabling the view with a mission set starts a run, and
 * disabling it cancels that run. The introduction step waits on a completion source that the close
 * button's handler fulfils, which lets the flow go on. Button handlers start tasks without waiting
 * for them.
 */
#include "missions/views/BasicMissionView.h"

#include <algorithm>

#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WithCancellation.h"
#include "engine/ui/Button.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/views/BasicChallengeParentView.h"
#include "missions/views/MissionProgressView.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

// Replaces the button's earlier actions with one that calls the given method, provided the view
// still exists at the click.
void Bind(engine::Button& button, engine::Ref<BasicMissionView> view,
          void (BasicMissionView::*action)()) {
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(button);
    protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction([view, action] {
        if (BasicMissionView* alive = view.Get())
            (alive->*action)();
    });
}

}  // namespace

void BasicMissionView::InitializeViews() {
    MissionTemplateView::InitializeViews();
    if (engine::Button* button = _closeFtueButton.Get())
        Bind(*button, engine::Ref<BasicMissionView>(this),
             &BasicMissionView::OnCloseFtueButtonClicked);
    InitializeChallengeViews();
}

void BasicMissionView::InitializeChallengeViews() {
    if (!_missionModel)
        return;
    const auto slots = static_cast<int32_t>(_challengeParentViews.size());
    const int32_t challenges = _missionModel->GetNumChallenges();
    if (challenges > slots)
        QuarloLogger::Error("Mission " + _missionModel->MissionId() + " has " +
                            std::to_string(challenges) + " challenges but its template has " +
                            std::to_string(slots) +
                            " challenge slots; the challenges past the last slot are not shown");
    // The loop goes over slots, not challenges: with 5 challenges and 3 slots, positions 0 to 2
    // are set up and the last two challenges are only logged.
    for (int32_t i = 0; i < slots; ++i)
        if (BasicChallengeParentView* slot = _challengeParentViews[static_cast<size_t>(i)].Get())
            slot->InitializeView(_missionModel, i);
}

engine::Task<void> BasicMissionView::PlayFlows() {
    // The earlier run is cancelled before its source is replaced; afterwards this view could no
    // longer reach it.
    if (_disabledCancellationSource)
        _disabledCancellationSource->Cancel();
    _disabledCancellationSource.emplace();
    // The new source has to exist by now, because the body takes its token without a check.
    return Run(&BasicMissionView::PlayFlowsBody, this);
}

engine::Task<void> BasicMissionView::PlayFlowsBody() {
    // Copied so that this run keeps its own token after a later PlayFlows replaces the source.
    const engine::CancellationToken token = _disabledCancellationSource->Token();
    // The base's steps run on; each step of this template checks the token.
    auto flow = engine::WithCancellation(Run(&BasicMissionView::BaseFlows, this), token);
    co_await flow;
}

// Names the base version explicitly; an unqualified PlayFlows would enter this class's method
// again and start another run.
engine::Task<void> BasicMissionView::BaseFlows() {
    return MissionTemplateView::PlayFlows();
}

// Having no source counts as cancelled, so before the first PlayFlows the guarded steps do
// nothing.
bool BasicMissionView::FlowCancelled() const {
    return !_disabledCancellationSource || _disabledCancellationSource->IsCancellationRequested();
}

// A disabled view saves nothing, which leaves the last-seen record as it was for the next run.
void BasicMissionView::SaveLastViewedChallengeStatus() {
    if (FlowCancelled())
        return;
    MissionTemplateView::SaveLastViewedChallengeStatus();
}

engine::Task<void> BasicMissionView::PlayFtueAnimation() {
    return Run(&BasicMissionView::PlayFtueBody, this);
}

engine::Task<void> BasicMissionView::PlayFtueBody() {
    if (FlowCancelled())
        co_return;
    const engine::CancellationToken token = _disabledCancellationSource->Token();
    // Created before the opening trigger fires, so that the close handler finds a source to
    // fulfil.
    _ftueCompletionSource.emplace();
    const engine::Task<void> closed = _ftueCompletionSource->Task();
    Play(_ftueEntrySound);
    // The opening animation is not awaited; the flow waits for the closing instead.
    engine::Forget(AnimatorExtensions::AwaitAnimationTrigger(_animator, _triggerOpenFtue),
                   "BasicMissionView.OpenFtue");
    // Ends on the close handler's result or on cancellation, so disabling the view does not leave
    // the flow waiting for a tap.
    auto wait = engine::WithCancellation(closed, token);
    co_await wait;
}

engine::Task<void> BasicMissionView::PlayProgressAnimation() {
    return Run(&BasicMissionView::PlayProgressBody, this);
}

engine::Task<void> BasicMissionView::PlayProgressBody() {
    if (FlowCancelled() || !_missionModel)
        co_return;
    const engine::CancellationToken token = _disabledCancellationSource->Token();
    auto delay = engine::Delay(
        engine::Milliseconds(GeneralUtilities::ToMiliseconds(_delayBeforeProgress)), token);
    // A false result ends the step before any challenge is animated.
    if (!co_await delay)
        co_return;
    // Held locally so that the count below and the mission stay the same through the waits.
    const std::shared_ptr<QuarloMissionModel> mission = _missionModel;
    // Challenges past the last slot were reported when the slots were set up.
    const int32_t count =
        std::min(mission->GetNumChallenges(), static_cast<int32_t>(_challengeParentViews.size()));
    // Challenges play one after another. For each, the mission bar and the slot run together, and
    // the next challenge starts only when both have ended.
    for (int32_t i = 0; i < count; ++i) {
        if (token.IsCancellationRequested())
            co_return;
        std::vector<engine::Task<void>> steps;
        if (MissionProgressView* progress = _missionProgressView.Get())
            steps.push_back(progress->AnimateMissionProgress(i));
        if (BasicChallengeParentView* slot = _challengeParentViews[static_cast<size_t>(i)].Get())
            steps.push_back(slot->UpdateChallengeView(false));
        // Cancellation ends this wait, and the check at the top of the loop then keeps the next
        // challenge from starting.
        auto both = engine::WithCancellation(engine::WhenAll(steps), token);
        co_await both;
    }
}

void BasicMissionView::UpdateViewToCurrentData() {
    if (FlowCancelled())
        return;
    // The slots jump to their current state without animation, and none waits for another.
    for (const auto& slot : _challengeParentViews)
        if (BasicChallengeParentView* alive = slot.Get())
            engine::Forget(alive->UpdateChallengeView(true),
                           "BasicMissionView.UpdateChallengeView");
    if (MissionProgressView* progress = _missionProgressView.Get())
        progress->UpdateMissionProgress();
}

void BasicMissionView::ClosePopup() {
    // Saved before the base closes the popup: once Disabled has cancelled the flow, the save would
    // be skipped.
    SaveLastViewedChallengeStatus();
    MissionTemplateView::ClosePopup();
}

void BasicMissionView::OnOpenInfoButtonClicked() {
    engine::Forget(OnOpenInfoButtonClickedTask(), "BasicMissionView.OpenInfo");
}

void BasicMissionView::OnCloseInfoButtonClicked() {
    engine::Forget(OnCloseInfoButtonClickedTask(), "BasicMissionView.CloseInfo");
}

void BasicMissionView::OnCloseFtueButtonClicked() {
    engine::Forget(OnCloseFtueButtonClickedTask(), "BasicMissionView.CloseFtue");
}

engine::Task<void> BasicMissionView::OnOpenInfoButtonClickedTask() {
    return Run(&BasicMissionView::OnOpenInfoBody, this);
}

engine::Task<void> BasicMissionView::OnOpenInfoBody() {
    MissionTemplateView::OnOpenInfoButtonClicked();
    auto open = AnimatorExtensions::AwaitAnimationTrigger(_animator, _triggerOpenInfo);
    co_await open;
}

engine::Task<void> BasicMissionView::OnCloseInfoButtonClickedTask() {
    return Run(&BasicMissionView::OnCloseInfoBody, this);
}

// The entry sound stops before the exit sound starts, so the two do not overlap; the task lasts
// until the closing animation has played.
engine::Task<void> BasicMissionView::OnCloseInfoBody() {
    Stop(_infoEntrySound);
    Play(_infoExitSound);
    auto close = AnimatorExtensions::AwaitAnimationTrigger(_animator, _triggerCloseInfo);
    co_await close;
}

engine::Task<void> BasicMissionView::OnCloseFtueButtonClickedTask() {
    return Run(&BasicMissionView::OnCloseFtueBody, this);
}

engine::Task<void> BasicMissionView::OnCloseFtueBody() {
    Stop(_ftueEntrySound);
    Play(_ftueExitSound);
    auto close = AnimatorExtensions::AwaitAnimationTrigger(_animator, _triggerCloseFtue);
    co_await close;
    // With the introduction closed, its button loses its actions. The info panel's close button is
    // bound here, after the animation.
    if (engine::Button* button = _closeFtueButton.Get())
        ButtonUtils::GetButtonDoubleClickProtection(*button).RemoveAllOtherListeners();
    if (engine::Button* button = _closeInfoButton.Get())
        Bind(*button, engine::Ref<BasicMissionView>(this),
             &BasicMissionView::OnCloseInfoButtonClicked);
    // The member is emptied before the result is set, so code resumed by it finds no old source
    // and can create a new one without this method clearing it. A further close finds no source
    // and sets nothing.
    if (_ftueCompletionSource) {
        const engine::TaskCompletionSource<void> closed = *_ftueCompletionSource;
        _ftueCompletionSource.reset();
        closed.TrySetResult();
    }
}

// Each enabling with a mission starts a fresh run; before the mission is set there is nothing to
// play.
void BasicMissionView::Enabled() {
    if (_missionModel)
        engine::Forget(PlayFlows(), "BasicMissionView.PlayFlows");
}

// The cancelled source is kept, so FlowCancelled stays true until the next PlayFlows replaces it.
void BasicMissionView::Disabled() {
    if (_disabledCancellationSource)
        _disabledCancellationSource->Cancel();
}

// Sound goes through the mission controller; without one, or without a clip, the step is silent
// and the flow goes on.
void BasicMissionView::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip)
        return;
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        controller->PlayAudioClip(clip, false);
}

void BasicMissionView::Stop(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip)
        return;
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        controller->StopAudioClip(clip);
}
