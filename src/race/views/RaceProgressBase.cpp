/*
 * Holds the steps that the participant views of a race popup share: how many participants fit, the
 * staggered joining, the medal entry and the hiding. Each step starts one task per view. The
 * joining hands its list of tasks back to the caller, while medal entry and hiding pass theirs to
 * AwaitAll, which turns a list into a single task run by this component. Sounds and haptics go
 * through the controller and are left out when there is none.
 */
#include "race/views/RaceProgressBase.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"
#include "race/QuarloRaceController.h"
#include "race/model/RaceModel.h"
#include "race/views/ParticipantPanelView.h"

QuarloRaceController* RaceProgressBase::Controller() {
    return QuarloRaceController::Instance();
}

// The result never exceeds views, so a caller can use it as a bound when indexing its view list.
// With 5 participants and 4 views it warns and returns 4; with 3 participants it returns 3 without
// a warning.
int32_t RaceProgressBase::ShownParticipants(const RaceModel& model, int32_t views,
                                            const char* what) const {
    const auto participants = static_cast<int32_t>(model.RaceParticipants.size());
    if (participants <= views)
        return participants;
    QuarloLogger::Warn("Race " + std::to_string(model.RaceEventId) + " has " +
                       std::to_string(participants) + " participants but the progress view " +
                       std::to_string(views) + " " + what + ": the others are not shown");
    return views;
}

std::vector<engine::Task<void>> RaceProgressBase::StartJoining(
    const std::vector<ParticipantPanelView*>& views, bool immediate, bool& allActive) {
    std::vector<engine::Task<void>> joins;
    allActive = true;
    for (std::size_t i = 0; i < views.size(); ++i) {
        ParticipantPanelView* view = views[i];
        // A gap ends the loop instead of being skipped: with view 2 inactive, views 0 and 1 are in
        // the result and view 3 is not, even if it is active. The caller learns of the gap through
        // allActive.
        if (view == nullptr || !view->GameObject().ActiveSelf()) {
            allActive = false;
            break;
        }
        if (immediate) {
            joins.push_back(view->AnimateParticipantJoined());
        } else if (i == 0) {
            joins.push_back(AnimateParticipantJoining(
                view, PLAYER_JOIN_DELAY,
                _playerJoinAudioClip ? _playerJoinAudioClip : _participantJoinAudioClip));
        } else {
            const float delay =
                engine::Random::Range(_minParticipantLoadingTime, _maxParticipantLoadingTime);
            joins.push_back(AnimateParticipantJoining(view, delay, _participantJoinAudioClip));
        }
    }
    return joins;
}

engine::Task<void> RaceProgressBase::AnimateParticipantJoining(
    ParticipantPanelView* view, float delay, std::shared_ptr<engine::AudioClip> clip) {
    // The lambda captures nothing and takes its state as parameters, because the coroutine frame
    // keeps parameters across a suspension, while captures would die with the lambda object.
    return Run(
        [](engine::Ref<ParticipantPanelView> panel, float wait,
           std::shared_ptr<engine::AudioClip> sound) -> engine::Task<void> {
            co_await engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(wait)));
            // The panel can be destroyed during the wait, so the reference is tested again before
            // use.
            if (!panel)
                co_return;
            if (QuarloRaceController* controller = Controller()) {
                controller->PlayLightHaptic();
                controller->PlaySound(std::move(sound));
            }
            auto joined = panel->AnimateParticipantJoined();
            co_await joined;
        },
        engine::Ref<ParticipantPanelView>(view), delay, std::move(clip));
}

engine::Task<void> RaceProgressBase::MedalsEnter(const std::vector<ParticipantPanelView*>& views,
                                                 bool changed) {
    std::vector<engine::Task<void>> entries;
    for (ParticipantPanelView* view : views)
        if (view != nullptr)
            entries.push_back(view->AnimateMedalEnter(view->Participant().Placement));
    if (changed)
        if (QuarloRaceController* controller = Controller())
            controller->PlayLightHaptic();
    return AwaitAll(std::move(entries));
}

engine::Task<void> RaceProgressBase::HideViews(const std::vector<ParticipantPanelView*>& views,
                                               int32_t count) {
    std::vector<engine::Task<void>> hides;
    // A count above the list's size stops at its end, and a count of zero or less hides nothing.
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(views.size()); ++i)
        if (views[static_cast<std::size_t>(i)] != nullptr)
            hides.push_back(views[static_cast<std::size_t>(i)]->AnimateParticipantHide());
    return AwaitAll(std::move(hides));
}

engine::Task<void> RaceProgressBase::AwaitAll(std::vector<engine::Task<void>> tasks) {
    // The list moves into the coroutine's frame, so the tasks outlive this call while WhenAll
    // waits for them.
    return Run(
        [](std::vector<engine::Task<void>> all) -> engine::Task<void> {
            co_await engine::WhenAll(all);
        },
        std::move(tasks));
}
