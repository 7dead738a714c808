/*
 * Keeps a lobby button in step with one race: its panels, progress bar, medal and countdown.
 * InitializeView comes first, as it sets the controller, plan and model the rest relies on; model
 * updates and the controller's flow tasks then lead to UpdateView. An update compares the saved
 * last-seen state with the model, shows the old state, plays the change and saves the new one, so
 * that the same change is not played twice. Each update also cancels the running fill, and with a
 * model it raises the routine generation, which ends the timers of earlier updates.
 */
#include "race/views/RaceLobbyButtonView.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "race/QuarloRaceController.h"
#include "race/model/RaceModel.h"
#include "race/model/RacePlanModel.h"
#include "race/views/RaceViewAnimations.h"

namespace {
using Self = RaceLobbyButtonView;
}  // namespace

void RaceLobbyButtonView::InitializeView(RaceModel& model) {
    _controller = QuarloRaceController::Instance();
    if (_controller == nullptr)
        return;
    _plan = _controller->GetRacePlanModel(model);
    // A model whose plan the controller no longer holds dies with its last
    // loader: the button must not keep (or later unsubscribe from) it.
    if (!_plan) {
        QuarloLogger::Debug("Race lobby button not initialised: its plan is no longer active.");
        return;
    }
    _model = &model;
    _raceId = model.RaceEventId;
    const FlowViewTask task(this, &Self::PlayFlowTask);
    // Each registration is removed before it is added, so a repeated InitializeView leaves one of
    // each and an update does not run twice.
    _controller->RemoveFlowViewTask(task);
    _controller->AddFlowViewTask(task);
    model.OnModelUpdate.Remove(this, &Self::OnModelUpdate);
    model.OnModelUpdate.Add(this, &Self::OnModelUpdate);
    QuarloRaceController::OnRaceClaimed().Remove(this, &Self::OnRaceClaimed);
    QuarloRaceController::OnRaceClaimed().Add(this, &Self::OnRaceClaimed);
    // An immediate update shows the last-seen state and leaves the change to be played by a later
    // update.
    engine::Forget(UpdateView(true), "RaceLobbyButtonView.UpdateView");
}

// The model and the static claim event can outlive the button, so its handlers must go, or they
// would be called on a destroyed view. The controller is asked for again rather than taken from
// the stored pointer, as it may be gone by now.
void RaceLobbyButtonView::Destroyed() {
    if (_model != nullptr)
        _model->OnModelUpdate.Remove(this, &Self::OnModelUpdate);
    QuarloRaceController::OnRaceClaimed().Remove(this, &Self::OnRaceClaimed);
    if (QuarloRaceController* controller = QuarloRaceController::Instance())
        controller->RemoveFlowViewTask(FlowViewTask(this, &Self::PlayFlowTask));
    if (_fillCancellation)
        _fillCancellation->Cancel();
}

engine::Task<void> RaceLobbyButtonView::PlayFlowTask() {
    return UpdateView(false);
}

void RaceLobbyButtonView::OnModelUpdate() {
    engine::Forget(UpdateView(false), "RaceLobbyButtonView.UpdateView");
}

void RaceLobbyButtonView::ButtonClick() {
    if (_controller == nullptr || _model == nullptr)
        return;
    engine::Forget(_controller->OpenFeaturePopup(
                       *_model, QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers),
                   "RaceLobbyButtonView.OpenFeaturePopup");
}

// Overwrites the state saved for this button, so progress of the claimed race does not serve as
// the starting point of a later animation.
void RaceLobbyButtonView::OnRaceClaimed() {
    if (QuarloRaceController* controller = QuarloRaceController::Instance())
        controller->SaveLastVisibleRaceState(_raceId, RaceMetaParams::NONE, RaceMetaParams::NONE,
                                             RaceStatus::PendingOrUnassigned, {},
                                             META_PARAMS_LOBBY_BUTTON_CONTEXT);
}

engine::Task<void> RaceLobbyButtonView::UpdateView(bool immediate) {
    return Run(&Self::UpdateViewBody, this, immediate);
}

engine::Task<void> RaceLobbyButtonView::UpdateViewBody(bool immediate) {
    // An earlier fill is stopped before anything is redrawn, so two tweens do not drive the bar at
    // once. The new source must be in place before FillProgressBar takes its token.
    if (_fillCancellation)
        _fillCancellation->Cancel();
    _fillCancellation.emplace();
    if (_model == nullptr || _controller == nullptr) {
        GameObject().SetActive(false);
        co_return;
    }
    // Activated before RestartRoutines, which starts the countdown text only for an active object.
    GameObject().SetActive(true);
    SetupButton();
    RestartRoutines();
    if (_model->RaceStatus == RaceStatus::PendingOrUnassigned) {
        InitView(true, std::nullopt);
        co_return;
    }
    // Fetched before CurrentProgress and CurrentPlacement are used below, since both read this
    // member.
    _player = _model->GetPlayerParticipantModel();
    const RaceMetaParams lastSeen =
        _controller->GetLastViewedRaceState(_raceId, META_PARAMS_LOBBY_BUTTON_CONTEXT);
    // Nothing is saved on this path. With 10 saved and 25 current, the button shows 10 now, and
    // the next update that is not immediate plays 10 to 25 and saves 25.
    if (immediate) {
        InitView(true, lastSeen.IsEmpty() ? std::nullopt : std::optional(lastSeen));
        co_return;
    }
    // Only progress is compared here: when it is unchanged, a new placement or status is shown
    // directly, with the medal's enter animation but without the steps of ShowProgress.
    if (lastSeen.IsEmpty() || lastSeen.PlayerLastVisibleProgress == CurrentProgress()) {
        InitView(true, std::nullopt);
        SaveRaceMetaParams();
        co_return;
    }
    // The old state is drawn without a medal animation, as the starting picture for the change.
    InitView(false, lastSeen);
    auto progress = ShowProgress(lastSeen);
    co_await progress;
    InitView(false, std::nullopt);
    // Saved after the animation, so an update cut off midway keeps the old state and the change
    // can play again.
    SaveRaceMetaParams();
}

void RaceLobbyButtonView::SetupButton() {
    engine::Button* button = _button.Get();
    if (button == nullptr)
        button = GameObject().GetComponent<engine::Button>();
    if (button == nullptr)
        button = &GameObject().AddComponent<engine::Button>();
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*button);
    // SetupButton runs on every update that has a model; without clearing the listeners, one click
    // would open the popup several times.
    protection.RemoveAllOtherListeners();
    // The action holds a reference that is tested at the click, so a click after the view is gone
    // does nothing.
    protection.AddButtonClickedAction([self = engine::Ref<Self>(this)] {
        if (self)
            self->ButtonClick();
    });
}

int32_t RaceLobbyButtonView::CurrentProgress() const {
    return _player != nullptr ? _player->CurrentProgress : RaceMetaParams::NONE;
}

int32_t RaceLobbyButtonView::CurrentPlacement() const {
    return _player != nullptr ? _player->Placement : RaceMetaParams::NONE;
}

// Draws the state in lastSeen, or the model's current one when it is not given. Status, progress
// and placement come from the same source, so a picture does not mix old and new values. A pending
// model overrides lastSeen, so a race not yet joined shows the join panel whatever was saved.
void RaceLobbyButtonView::InitView(bool showAnim, const std::optional<RaceMetaParams>& lastSeen) {
    if (_model->RaceStatus == RaceStatus::PendingOrUnassigned) {
        SetPanels(RaceStatus::PendingOrUnassigned);
        ShowJoinView();
        return;
    }
    const RaceStatus status = lastSeen ? lastSeen->LastRaceStatus : _model->RaceStatus;
    const int32_t progress = lastSeen ? lastSeen->PlayerLastVisibleProgress : CurrentProgress();
    const int32_t placement = lastSeen ? lastSeen->PlayerLastVisiblePlacement : CurrentPlacement();
    // The panels are switched before the status view is drawn, because SetPlacementView may hide
    // the placement panel again when there is no medal. In the other order that panel would come
    // back empty.
    SetPanels(status);
    switch (status) {
        case RaceStatus::Completed:
            ShowClaimView(placement, showAnim);
            break;
        case RaceStatus::Ended:
            ShowEndedView();
            break;
        case RaceStatus::InProgress:
            ShowProgressView(progress, placement, showAnim);
            break;
        case RaceStatus::PendingOrUnassigned:
            ShowJoinView();
            break;
        default:
            break;
    }
}

// Sets each panel on or off from the status, so nothing stays visible from an earlier one.
// Completed, for example, turns on the placement, claim and notification panels and turns off the
// rest.
void RaceLobbyButtonView::SetPanels(RaceStatus status) {
    const auto set = [](const engine::Ref<engine::GameObject>& panel, bool on) {
        if (panel)
            panel->SetActive(on);
    };
    set(_joinPanelContainer, status == RaceStatus::PendingOrUnassigned);
    set(_placementPanelContainer,
        status == RaceStatus::Completed || status == RaceStatus::InProgress);
    set(_claimPanelContainer, status == RaceStatus::Completed);
    set(_endedPanelContainer, status == RaceStatus::Ended);
    set(_progressPanelContainer, status == RaceStatus::InProgress && _showProgressBar);
    set(_notificationPanel, status == RaceStatus::Ended || status == RaceStatus::Completed);
}

// The animator keeps this flag until it is set again, which is why the join, progress and ended
// views each clear it.
void RaceLobbyButtonView::SetClaimFlag(bool on) {
    if (_animator && !_showCollectAnimationBoolean.empty())
        _animator->SetBool(_showCollectAnimationBoolean, on);
}

void RaceLobbyButtonView::ShowJoinView() {
    SetClaimFlag(false);
    if (_joinPanelContainer)
        _joinPanelContainer->SetActive(true);
}

void RaceLobbyButtonView::ShowProgressView(int32_t progress, int32_t placement, bool showAnim) {
    SetClaimFlag(false);
    if (_progressPanelContainer && _showProgressBar)
        _progressPanelContainer->SetActive(true);
    // The bar jumps to its value here even when showAnim is true; that flag concerns the medal
    // only. The animated fill is started by ShowProgress.
    engine::Forget(FillProgressBar(progress, true), "RaceLobbyButtonView.FillProgressBar");
    engine::Forget(SetPlacementView(placement, showAnim), "RaceLobbyButtonView.SetPlacementView");
}

void RaceLobbyButtonView::ShowClaimView(int32_t placement, bool showAnim) {
    SetClaimFlag(true);
    engine::Forget(SetPlacementView(placement, showAnim), "RaceLobbyButtonView.SetPlacementView");
    if (_claimPanelContainer)
        _claimPanelContainer->SetActive(true);
}

void RaceLobbyButtonView::ShowEndedView() {
    SetClaimFlag(false);
    if (_endedPanelContainer)
        _endedPanelContainer->SetActive(true);
}

engine::Task<void> RaceLobbyButtonView::FillProgressBar(int32_t progress, bool immediate) {
    // The token is taken at the call, which ties the fill to the update that started it; the next
    // update cancels it.
    const engine::CancellationToken token =
        _fillCancellation ? _fillCancellation->Token() : engine::CancellationToken();
    return Run(&Self::FillProgressBarBody, this, progress, immediate, token);
}

engine::Task<void> RaceLobbyButtonView::FillProgressBarBody(int32_t progress, bool immediate,
                                                            engine::CancellationToken token) {
    if (!_showProgressBar || !_radialProgressBar || _model == nullptr)
        co_return;
    // A threshold of 0 (a push before any full refresh) draws the bar empty.
    const int32_t threshold = _model->RaceVictoryThreshold;
    // The casts avoid integer division: 30 of 120 gives 0.25. Progress below 0 counts as 0.
    const float target =
        threshold > 0 ? static_cast<float>(std::max(progress, 0)) / static_cast<float>(threshold)
                      : 0.0f;
    // The speed is in degrees per second, with 360 for a full circle: a target of 0.25 at speed
    // 180 takes 0.25 / 0.5 = 0.5 s. The time follows the whole target, not the distance from the
    // current fill. A speed that is not above 0 sets the bar at once instead of dividing by it.
    const float seconds = immediate || !(_fillSpeed > 0) ? 0.0f : target / (_fillSpeed / 360.0f);
    if (seconds <= 0) {
        _radialProgressBar->SetFillAmount(target);
        co_return;
    }
    engine::Tween fill =
        engine::Tweens::FillAmount(*_radialProgressBar, target, engine::Seconds(seconds))
            .SetEase(_fillAnimationEase);
    const bool done = co_await fill.Completion(token);
    // A fill that did not finish is killed, or it would go on writing over the value a newer
    // update has set.
    if (!done)
        fill.Kill();
}

engine::Task<void> RaceLobbyButtonView::SetPlacementView(int32_t placement, bool showAnim) {
    // Placements count from 1 and need both a sprite and a reward: with 3 sprites and 2 rewards,
    // placement 3 hides the panel. The test also guards the index placement - 1 below.
    if (_model == nullptr || placement < 1 ||
        placement > static_cast<int32_t>(_placesSprites.size()) ||
        placement > static_cast<int32_t>(_model->RacePlacementRewards.size())) {
        if (_placementPanelContainer)
            _placementPanelContainer->SetActive(false);
        co_return;
    }
    if (_placementImage)
        _placementImage->SetSprite(_placesSprites[static_cast<size_t>(placement - 1)]);
    if (_placementPanelContainer)
        _placementPanelContainer->SetActive(true);
    if (showAnim) {
        auto step = AwaitAnimation(_medalEnterTrigger, _animatorMedalLayerIndex);
        co_await step;
    }
}

engine::Task<void> RaceLobbyButtonView::AwaitAnimation(std::string trigger, int32_t layer) {
    return Run(&AwaitRaceAnimation, _animator, std::move(trigger), layer);
}

// Plays the change as a sequence: trail, bar, medal, then panels, each step waiting for the one
// before. The bar and medal steps run only if the last-seen status was in progress, the one status
// whose picture includes the bar.
engine::Task<void> RaceLobbyButtonView::ShowProgress(RaceMetaParams lastSeen) {
    return Run(
        [](Self* self, RaceMetaParams seen) -> engine::Task<void> {
            if (seen.LastRaceStatus == RaceStatus::InProgress) {
                if (self->CurrentProgress() != seen.PlayerLastVisibleProgress) {
                    auto trail = self->AwaitAnimation(self->_fakeTrailTrigger,
                                                      self->_animatorFakeTrailLayerIndex);
                    co_await trail;
                    auto fill = self->FillProgressBar(self->CurrentProgress(), false);
                    co_await fill;
                }
                if (self->CurrentPlacement() != seen.PlayerLastVisiblePlacement) {
                    auto placement = self->UpdatePlacement(self->CurrentPlacement());
                    co_await placement;
                }
            }
            // A new status switches the panels last, so the progress panel stays up until the bar
            // has reached its final value.
            if (seen.LastRaceStatus != self->_model->RaceStatus)
                self->UpdatePanels();
        },
        this, std::move(lastSeen));
}

engine::Task<void> RaceLobbyButtonView::UpdatePlacement(int32_t placement) {
    return Run(
        [](Self* self, int32_t place) -> engine::Task<void> {
            auto exit =
                self->AwaitAnimation(self->_medalExitTrigger, self->_animatorMedalLayerIndex);
            // The old medal must be out before SetPlacementView changes the sprite; otherwise the
            // new medal would be the one seen leaving.
            co_await exit;
            auto entry = self->SetPlacementView(place, true);
            co_await entry;
        },
        this, placement);
}

void RaceLobbyButtonView::UpdatePanels() {
    // Passing false keeps a medal that UpdatePlacement has just brought in from entering a second
    // time.
    InitView(false, std::nullopt);
    if (_model->RaceStatus == RaceStatus::Completed)
        SetClaimFlag(true);
}

// Stores what the button now shows under the race id and context that UpdateViewBody reads back.
// The participants are saved in the model's order, so entry i belongs to participant i.
void RaceLobbyButtonView::SaveRaceMetaParams() {
    if (_controller == nullptr || _model == nullptr)
        return;
    std::vector<RaceParticipantMetaParams> participants;
    participants.reserve(_model->RaceParticipants.size());
    for (const RaceParticipantModel& participant : _model->RaceParticipants)
        participants.push_back({participant.CurrentProgress, participant.Placement});
    _controller->SaveLastVisibleRaceState(_raceId, CurrentProgress(), CurrentPlacement(),
                                          _model->RaceStatus, std::move(participants),
                                          META_PARAMS_LOBBY_BUTTON_CONTEXT);
}

void RaceLobbyButtonView::RestartRoutines() {
    // Raised before the tasks start, because each copies the number at its beginning and ends when
    // it no longer matches.
    ++_routineGeneration;
    _expirationTask = Run(&Self::RunExpirationTimer, this);
    // The expiration timer runs in any case, while the countdown text is started only if the
    // button can be seen.
    if (GameObject().ActiveInHierarchy())
        _timerTask = RunTimer();
}

engine::Task<void> RaceLobbyButtonView::RunTimer() {
    return Run(&Self::RunTimerBody, this);
}

engine::Task<void> RaceLobbyButtonView::RunTimerBody() {
    const uint64_t generation = _routineGeneration;
    const auto show = [this](const std::string& text) {
        if (_timerText)
            _timerText->SetText(text);
    };
    // The clock is read once; after that the time measured around each wait is subtracted, so a
    // change of the system clock does not move the countdown. A race already over skips the loop
    // and goes straight to the ended text.
    double remaining = static_cast<double>(_model->RaceEndTime - engine::Clock::UnixSeconds());
    show(GetTimerText(static_cast<int64_t>(remaining)));
    while (remaining >= 0) {
        const double before = engine::Time::RealtimeSinceStartup();
        co_await engine::Delay(engine::Seconds(1), {}, engine::TimeSource::Realtime);
        // Tested before the text is touched, so an older countdown does not write over the newer
        // one.
        if (generation != _routineGeneration)
            co_return;
        show(GetTimerText(static_cast<int64_t>(remaining)));
        remaining -= engine::Time::RealtimeSinceStartup() - before;
    }
    show(TIMER_ENDED_TEXT);
    // The refresh is asked for only while the model still says in progress; a race already ended
    // or completed needs none.
    if (_controller->HasRaceTimeEnded(*_model) && _model->RaceStatus == RaceStatus::InProgress)
        _controller->RefreshEndedRace(*_model);
}

std::string RaceLobbyButtonView::GetTimerText(int64_t remainingSeconds) const {
    const engine::Duration remaining = engine::Seconds(static_cast<double>(remainingSeconds));
    // Exactly 60 seconds already uses the format without days; 61 is still abbreviated.
    if (remainingSeconds > 60)
        return QuarloTimeSpanFormattingExtensions::FormatAbbreviated(remaining);
    return QuarloTimeSpanFormattingExtensions::FormatWithoutDays(remaining);
}

engine::Task<void> RaceLobbyButtonView::RunExpirationTimer() {
    const uint64_t generation = _routineGeneration;
    // Without a plan the last entry counts as 0, which lies in the past, so the button is hidden
    // without a wait.
    const int64_t lastEntry = _plan ? _plan->PlanLastEntryTime() : 0;
    // 64-bit all the way: a last entry weeks away must not overflow into 0.
    const int64_t left = lastEntry - engine::Clock::UnixSeconds();
    if (left > 0) {
        co_await engine::Delay(engine::Seconds(static_cast<double>(left)));
        // A newer update has started its own expiration timer, so this one must not hide the
        // button.
        if (generation != _routineGeneration)
            co_return;
    }
    GameObject().SetActive(false);
}
