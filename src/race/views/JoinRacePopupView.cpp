/*
 * Runs a popup whose buttons and countdown end in calls to the race controller, which is looked up
 * anew for each action. Enabled and Initialize may come in either order: both lead to HandleTimer,
 * which starts a countdown only once a model, a controller and a plan are there. The generation
 * number they share keeps one countdown effective, since each start and each disable raises it and
 * a countdown that wakes to another number ends.
 */
#include "race/views/JoinRacePopupView.h"

#include <chrono>
#include <cmath>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "race/QuarloRaceController.h"
#include "race/model/RaceModel.h"
#include "race/model/RacePlanModel.h"
#include "race/views/RaceViewAnimations.h"

using Self = JoinRacePopupView;

QuarloRaceController* JoinRacePopupView::Controller() {
    return QuarloRaceController::Instance();
}

void JoinRacePopupView::Enabled() {
    BindRaceButton(_closeButton, this, &Self::Close);
    BindRaceButton(_joinButton, this, &Self::JoinRace);
    // The information buttons are bound as a pair: if either is unset, neither is bound.
    if (_openInfoButton && _closeInfoButton) {
        BindRaceButton(_openInfoButton, this, &Self::OnOpenInfoButtonClicked);
        BindRaceButton(_closeInfoButton, this, &Self::OnCloseInfoButtonClicked);
    }
    HandleTimer();
}

void JoinRacePopupView::Disabled() {
    // The task is not cancelled here; it sees the new number after its current wait and ends
    // without touching the text or closing the popup.
    ++_timerGeneration;
}

void JoinRacePopupView::Initialize(RaceModel& model) {
    _model = &model;
    if (QuarloRaceController* controller = Controller())
        _plan = controller->GetRacePlanModel(model);
    if (GameObject().ActiveInHierarchy())
        HandleTimer();
}

void JoinRacePopupView::HandleTimer() {
    // Raised before the early returns, so a call that cannot start a countdown still stops the
    // older one.
    const uint64_t generation = ++_timerGeneration;
    if (_model == nullptr)
        return;
    QuarloRaceController* controller = Controller();
    if (controller == nullptr)
        return;
    if (!_plan)
        _plan = controller->GetRacePlanModel(*_model);
    if (!_plan)
        return;
    // The last entry time is read once, so a changed plan reaches the countdown only at the next
    // HandleTimer.
    _timerTask = Run(&Self::StartRaceTimer, this, _plan->PlanLastEntryTime(), generation);
}

engine::Task<void> JoinRacePopupView::StartRaceTimer(int64_t lastEntryTime, uint64_t generation) {
    const auto lastEntry =
        std::chrono::system_clock::time_point(std::chrono::seconds(lastEntryTime));
    for (;;) {
        // Taken from the clock each round, so late wake-ups do not add up. With 0.05 s left the
        // text is still written; after the 0.1 s wait the rest is below zero and the popup closes.
        const auto remaining = lastEntry - engine::Clock::NowUtc();
        if (remaining <= std::chrono::system_clock::duration::zero()) {
            Close();
            co_return;
        }
        if (_timer)
            _timer->SetText(QuarloTimeSpanFormattingExtensions::FormatAbbreviated(
                std::chrono::duration_cast<engine::Duration>(remaining)));
        co_await engine::Delay(engine::Seconds(TIMER_UPDATE_INTERVALS));
        if (generation != _timerGeneration)
            co_return;
    }
}

void JoinRacePopupView::Close() {
    if (QuarloRaceController* controller = Controller(); controller != nullptr && _model != nullptr)
        controller->CloseFeaturePopup(_model->RaceEventId);
}

void JoinRacePopupView::JoinRace() {
    QuarloRaceController* controller = Controller();
    if (controller == nullptr || _model == nullptr)
        return;
    engine::Forget(
        controller->AssignUserToRace(*_model, QuarloPopupAddMode::ShowImmediatelyAndKeepOther),
        "JoinRacePopupView.AssignUserToRace");
}

void JoinRacePopupView::OnOpenInfoButtonClicked() {
    engine::Forget(TriggerAndAwaitAnimation(_triggerOpenInfo), "JoinRacePopupView.openInfo");
    if (QuarloRaceController* controller = Controller()) {
        // Stopping the opposite sound first keeps the two from overlapping when the panel is
        // opened and closed quickly.
        controller->StopSound(_infoExitSound);
        controller->PlaySound(_infoEntrySound);
        controller->PlayLightHaptic();
    }
}

void JoinRacePopupView::OnCloseInfoButtonClicked() {
    engine::Forget(TriggerAndAwaitAnimation(_triggerCloseInfo), "JoinRacePopupView.closeInfo");
    if (QuarloRaceController* controller = Controller()) {
        controller->StopSound(_infoEntrySound);
        controller->PlaySound(_infoExitSound);
        controller->PlayLightHaptic();
    }
}

engine::Task<void> JoinRacePopupView::TriggerAndAwaitAnimation(std::string trigger) {
    return Run(&AwaitRaceAnimation, _animator, std::move(trigger), 0);
}
