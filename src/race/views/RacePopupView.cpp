/*
 * Drives the race popup: it counts down to the race's end, animates from the standings the player
 * last saw to the current ones, and handles the win, lose and claim screens. Initialize stores the
 * model, and UpdateView compares it with the state kept by the controller to choose between a
 * still end screen and the animated AnimateFlows. SaveRaceMetaParams writes the state that the
 * next comparison starts from. Animations and waits run as detached tasks, so callers continue
 * without waiting for them. The countdown is guarded by a generation number, which makes an older
 * loop stop after a restart or when the popup is hidden.
 */
#include "race/views/RacePopupView.h"

#include <chrono>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/DestroyTokens.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WithCancellation.h"
#include "engine/ui/Text.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "race/QuarloRaceController.h"
#include "race/model/RaceMetaParams.h"
#include "race/model/RaceModel.h"
#include "race/model/RacePlanModel.h"
#include "race/views/RaceProgressBase.h"
#include "race/views/RaceRewardViews.h"
#include "race/views/RaceViewAnimations.h"

namespace {

bool HasEnded(RaceStatus status) {
    return status == RaceStatus::Completed || status == RaceStatus::Ended;
}

}  // namespace

QuarloRaceController* RacePopupView::Controller() {
    return QuarloRaceController::Instance();
}

void RacePopupView::StartFlow(engine::Task<void> task, const char* name) {
    engine::Forget(task, name);
}

// May run before Initialize has supplied a model. The buttons are then bound, but the countdown
// and the view update are left to Initialize.
void RacePopupView::Enabled() {
    BindRaceButton(_closeButton, this, &RacePopupView::ClosePopup);
    BindRaceButton(_claimButton, this, &RacePopupView::OnClaimedClicked);
    if (_openInfoButton && _closeInfoButton) {
        BindRaceButton(_openInfoButton, this, &RacePopupView::OnOpenInfoButtonClicked);
        BindRaceButton(_closeInfoButton, this, &RacePopupView::OnCloseInfoButtonClicked);
    }
    if (_raceModel == nullptr)
        return;
    HandleTimer();
    StartFlow(UpdateView(), "RacePopupView.UpdateView");
}

// A waiting StartRaceTimer notices the new number only when its current delay is over, and then
// leaves without touching the text.
void RacePopupView::Disabled() {
    // The countdown runs only while the popup is shown.
    ++_timerGeneration;
}

void RacePopupView::Destroyed() {
    if (_skipAnimationTokenSource) {
        _skipAnimationTokenSource->Dispose();
        _skipAnimationTokenSource.reset();
    }
    // Saved here too, so that closing the popup in the middle of AnimateFlows still records the
    // current standings as seen.
    if (_raceModel != nullptr)
        SaveRaceMetaParams(_raceModel);
}

void RacePopupView::Initialize(RaceModel& model) {
    // Only the address is kept, so the model must stay alive for as long as this popup and its
    // tasks use it.
    _raceModel = &model;
    if (QuarloRaceController* controller = Controller())
        _plan = controller->GetRacePlanModel(model);
    // The label's own text is the pattern and is overwritten by the result, so the pattern is
    // there only for the first call.
    if (_missionText)
        _missionText->SetText(FormatRaceText(
            _missionText->GetText(), std::to_string(model.RaceVictoryThreshold), "mission text"));
    // An inactive popup gets its countdown from Enabled, which finds the model already set.
    if (GameObject().ActiveInHierarchy())
        HandleTimer();
    StartFlow(UpdateView(), "RacePopupView.UpdateView");
}

void RacePopupView::HandleTimer() {
    // Raised before the null check, so an older countdown ends even if no new one is started.
    const uint64_t generation = ++_timerGeneration;
    if (_raceModel == nullptr)
        return;
    _timerCor = Run(&RacePopupView::StartRaceTimer, this, _raceModel->RaceEndTime, generation);
}

engine::Task<void> RacePopupView::StartRaceTimer(int64_t raceEndTime, uint64_t generation) {
    const auto end = std::chrono::system_clock::time_point(std::chrono::seconds(raceEndTime));
    for (;;) {
        // Worked out afresh from the clock on each pass, so late wake-ups do not add up. An end
        // time already in the past skips the loop and goes straight to the ended text.
        const auto remaining = end - engine::Clock::NowUtc();
        if (remaining <= std::chrono::system_clock::duration::zero())
            break;
        if (_timerText)
            _timerText->SetText(
                GetTimerText(std::chrono::duration_cast<engine::Duration>(remaining)));
        co_await engine::Delay(engine::Seconds(TIMER_UPDATE_INTERVALS));
        // Checked right after the wait, before any text is written: a replaced countdown must not
        // overwrite the newer one's text or start OnTimerEnded.
        if (generation != _timerGeneration)
            co_return;
    }
    if (_timerText)
        _timerText->SetText(TIMER_ENDED_TEXT);
    QuarloRaceController* controller = Controller();
    // Only a model still marked InProgress after its time is up needs fresh progress; with any
    // other status the countdown just ends.
    if (controller != nullptr && _raceModel != nullptr &&
        controller->HasRaceTimeEnded(*_raceModel) &&
        _raceModel->RaceStatus == RaceStatus::InProgress)
        StartFlow(Run(&RacePopupView::OnTimerEnded, this), "RacePopupView.OnTimerEnded");
}

std::string RacePopupView::GetTimerText(engine::Duration remaining) {
    using Days = std::chrono::duration<double, std::ratio<86400>>;
    // Days are counted as a double to keep the fraction: 49 hours is about 2.04 and takes the
    // abbreviated form, while exactly 48 hours is 2.0 and takes the form without days. Whole days
    // would turn 49 hours into 2 and fail the test.
    if (std::chrono::duration_cast<Days>(remaining).count() > 2.0)
        return QuarloTimeSpanFormattingExtensions::FormatAbbreviated(remaining);
    return QuarloTimeSpanFormattingExtensions::FormatWithoutDays(remaining);
}

engine::Task<void> RacePopupView::OnTimerEnded() {
    QuarloRaceController* controller = Controller();
    if (controller == nullptr)
        co_return;
    controller->ShowAndHideLoadingOverlay(true);
    co_await controller->GetPlanProgress();
    controller->ShowAndHideLoadingOverlay(false);
    // Runs the whole choice again on the model as it stands after the request, so a race that has
    // ended by now can reach its end screen.
    StartFlow(UpdateView(), "RacePopupView.UpdateView");
}

engine::Task<void> RacePopupView::UpdateView() {
    QuarloRaceController* controller = Controller();
    if (_raceModel == nullptr || controller == nullptr)
        co_return;
    RaceModel& model = *_raceModel;
    RaceMetaParams lastSeen = controller->GetLastViewedRaceState(model.RaceEventId);
    // Both sides must have ended. With the model Completed and InProgress last seen, the player
    // has yet to see the finish, so the animated path below is taken.
    if (HasEnded(model.RaceStatus) && HasEnded(lastSeen.LastRaceStatus)) {
        // The player has already watched this race end.
        InitializeRaceEnded(model);
        co_return;
    }
    // Also used for an ended race whose finish was not yet seen: the animations need the running
    // race as their starting picture.
    InitializeRaceInProgress(model);
    StartFlow(Run(&RacePopupView::AnimateFlows, this, &model, std::move(lastSeen)),
              "RacePopupView.AnimateFlows");
}

void RacePopupView::InitializeRaceInProgress(RaceModel& model) {
    if (_placementRewardsView)
        _placementRewardsView->InitializeRaceInProgress(model);
    if (_progressView)
        _progressView->Initialize(model);
}

void RacePopupView::InitializeRaceEnded(RaceModel& model) {
    QuarloRaceController* controller = Controller();
    if (controller != nullptr && controller->DidPlayerWin(model))
        OpenRaceCompletedScreen(model);
    else
        OpenLoseScreen(model);
}

void RacePopupView::OpenRaceCompletedScreen(RaceModel& model) {
    if (_placementRewardsView) {
        // Filled before it is activated, so the view does not appear with old contents.
        _placementRewardsView->SetViewForCompletedStatus(model);
        _placementRewardsView->GameObject().SetActive(true);
    }
    StartFlow(TriggerAndAwaitAnimation(_openRaceCompletedImmediateTrigger),
              "RacePopupView.completedImmediate");
}

void RacePopupView::OpenLoseScreen(RaceModel& model) {
    if (_raceLostView) {
        _raceLostView->Initialize(model);
        _raceLostView->GameObject().SetActive(true);
    }
    // Not awaited: the overlay, the hiding of the participants and the controller's notice all
    // start without waiting for one another.
    StartFlow(TriggerAndAwaitAnimation(_openLoseOverlayTrigger), "RacePopupView.loseOverlay");
    if (_progressView)
        StartFlow(_progressView->AnimateAllParticipantsHide(
                      static_cast<int32_t>(model.RaceParticipants.size())),
                  "RacePopupView.participantsHide");
    if (QuarloRaceController* controller = Controller())
        controller->OnLoseScreenShow(model);
}

// Plays the steps one after another: progress, medals, rewards taken by the others, then the
// result. Past the controller check, each way out saves the state first, so the same change is not
// replayed at the next opening. lastSeen is passed by value, so those saves cannot alter what is
// being compared.
engine::Task<void> RacePopupView::AnimateFlows(RaceModel* model, RaceMetaParams lastSeen) {
    QuarloRaceController* controller = Controller();
    if (controller == nullptr)
        co_return;
    // With no earlier state there is nothing to animate from, so the participants just join and
    // this becomes the starting point for next time.
    if (lastSeen.IsEmpty()) {
        if (_progressView)
            co_await _progressView->AnimateAllParticipantsJoining(false);
        SaveRaceMetaParams(model);
        co_return;
    }
    // Taken before anything moves: the animations must not change the verdict.
    const bool lost = controller->DidPlayerLose(*model);
    const bool won = controller->DidPlayerWin(*model);
    const RaceParticipantModel* player = model->GetPlayerParticipantModel();
    // Last seen third and now first gives true; without a player entry it is false.
    const bool placementChanged =
        player != nullptr && lastSeen.PlayerLastVisiblePlacement != player->Placement;
    if (_progressView) {
        co_await _progressView->AnimateAllParticipantsProgress(lost, won);
        co_await _progressView->AnimatePlacementMedalsChange(placementChanged, lastSeen);
    }
    co_await AnimateRewardsBeingClaimedByBots(model);
    if (model->RaceStatus == RaceStatus::InProgress) {
        SaveRaceMetaParams(model);
        co_return;
    }
    // A finished race that is neither won nor lost opens no screen; its state is only saved.
    if (!won) {
        if (lost)
            OpenLoseScreen(*model);
        SaveRaceMetaParams(model);
        co_return;
    }
    co_await AnimateEndOfRaceTransition(model);
    SaveRaceMetaParams(model);
}

engine::Task<void> RacePopupView::AnimateRewardsBeingClaimedByBots(RaceModel* model) {
    if (!_placementRewardsView)
        co_return;
    // Entry 0 is the player, whose reward is animated by ClaimRewardsBody, so five participants
    // give indexes 1 to 4. The entry is looked up again on each pass, and its reference is not
    // used after the wait.
    for (size_t i = 1; i < model->RaceParticipants.size(); ++i) {
        const RaceParticipantModel& participant = model->RaceParticipants[i];
        if (participant.DidWinRace(model->RaceVictoryThreshold))
            co_await _placementRewardsView->AnimateClaimRewardsAtPlacement(participant.Placement,
                                                                           false);
    }
}

engine::Task<void> RacePopupView::AnimateEndOfRaceTransition(RaceModel* model) {
    if (QuarloRaceController* controller = Controller())
        controller->PlaySound(_playerWinAudioClip);
    _skipAnimationTokenSource.emplace();
    // The wait ends on whichever comes first, a skip or the destruction of this component.
    engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinked(
        _skipAnimationTokenSource->Token(), engine::DestroyToken(*this));
    if (_placementRewardsView)
        _placementRewardsView->SetViewForCompletedStatus(*model);
    // Dispose is needed on both ways out, so it is called here before rethrowing and again after
    // the normal end.
    try {
        co_await engine::WithCancellation(
            TriggerAndAwaitAnimation(_openRaceCompletedOverlayTrigger), linked.Token(),
            engine::OnCancel::Return);
    } catch (...) {
        linked.Dispose();
        throw;
    }
    linked.Dispose();
}

void RacePopupView::SkipTransitionAnimation() {
    // Cancelled first, to release AnimateEndOfRaceTransition from its wait before the immediate
    // trigger jumps to the final picture. If no transition has begun, only the trigger is sent.
    if (_skipAnimationTokenSource)
        _skipAnimationTokenSource->Cancel();
    StartFlow(TriggerAndAwaitAnimation(_openRaceCompletedImmediateTrigger),
              "RacePopupView.completedImmediate");
}

void RacePopupView::OnClaimedClicked() {
    StartFlow(ClaimRewards(), "RacePopupView.ClaimRewards");
}

engine::Task<void> RacePopupView::ClaimRewards() {
    return Run(&RacePopupView::ClaimRewardsBody, this);
}

engine::Task<void> RacePopupView::ClaimRewardsBody() {
    QuarloRaceController* controller = Controller();
    if (controller == nullptr || _raceModel == nullptr)
        co_return;
    RaceModel& model = *_raceModel;
    const RaceParticipantModel* player = model.GetPlayerParticipantModel();
    // Placement, canJoin and won are all read before the claim, so that nothing it changes can
    // affect them. Placement is 0 when there is no player entry.
    const int32_t placement = player != nullptr ? player->Placement : 0;
    const int32_t raceId = model.RaceEventId;
    const auto plan = controller->GetRacePlanModel(model);
    const bool canJoin = plan && controller->CanUserJoinNextRace(*plan);
    const bool won = controller->DidPlayerWin(model);

    // No goods means no claim: the stored state, the views and the event below are all left alone.
    const std::optional<QuarloGoodsList> goods = co_await controller->ClaimRewards();
    if (!goods)
        co_return;
    controller->SaveLastVisibleRaceState(raceId, RaceMetaParams::NONE, RaceMetaParams::NONE,
                                         RaceStatus::PendingOrUnassigned, {});
    if (_rewardsClaimView)
        _rewardsClaimView->Initialize(*goods, placement, canJoin, raceId, model);
    if (_placementRewardsView)
        co_await _placementRewardsView->AnimateClaimRewardsAtPlacement(placement, true);
    // Filled above but shown only now, after the player's own reward animation has finished.
    if (_rewardsClaimView)
        _rewardsClaimView->GameObject().SetActive(true);
    StartFlow(TriggerAndAwaitAnimation(_openClaimedRewardsOverlayTrigger),
              "RacePopupView.claimedOverlay");
    // Only a prize the player won counts as a first prize for the messages.
    if (won && controller->IMSGameAdapter() != nullptr)
        controller->IMSGameAdapter()->TriggerIMSEvent(EVENT_FIRST_PRIZE_CLAIMED, false);
}

// Keeps one progress and placement pair per participant, in the model's order, and the player's
// pair separately as well. The player must be entry 0, and the check for an empty list is what
// makes front() valid.
void RacePopupView::SaveRaceMetaParams(const RaceModel* model) {
    QuarloRaceController* controller = Controller();
    if (controller == nullptr || model == nullptr || model->RaceParticipants.empty())
        return;
    std::vector<RaceParticipantMetaParams> participants;
    participants.reserve(model->RaceParticipants.size());
    for (const RaceParticipantModel& p : model->RaceParticipants)
        participants.push_back({p.CurrentProgress, p.Placement});
    const RaceParticipantModel& player = model->RaceParticipants.front();
    controller->SaveLastVisibleRaceState(model->RaceEventId, player.CurrentProgress,
                                         player.Placement, model->RaceStatus,
                                         std::move(participants));
}

void RacePopupView::ClosePopup() {
    if (QuarloRaceController* controller = Controller(); controller != nullptr && _raceModel)
        controller->CloseFeaturePopup(_raceModel->RaceEventId);
}

void RacePopupView::OnOpenInfoButtonClicked() {
    StartFlow(TriggerAndAwaitAnimation(_triggerOpenInfo), "RacePopupView.openInfo");
    if (QuarloRaceController* controller = Controller()) {
        // The opposite sound is stopped first, so quick opening and closing does not play both at
        // once.
        controller->StopSound(_infoExitSound);
        controller->PlaySound(_infoEntrySound);
        controller->PlayLightHaptic();
    }
}

void RacePopupView::OnCloseInfoButtonClicked() {
    StartFlow(TriggerAndAwaitAnimation(_triggerCloseInfo), "RacePopupView.closeInfo");
    if (QuarloRaceController* controller = Controller()) {
        controller->StopSound(_infoEntrySound);
        controller->PlaySound(_infoExitSound);
        controller->PlayLightHaptic();
    }
}

// The trigger is taken by value and moved into the task, which therefore does not depend on the
// caller's string while it waits.
engine::Task<void> RacePopupView::TriggerAndAwaitAnimation(std::string trigger) {
    return Run(&AwaitRaceAnimation, _animator, std::move(trigger), 0);
}
