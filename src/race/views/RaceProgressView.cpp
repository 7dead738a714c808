/*
 * Shows a race as lanes tied by index to the model's participants. Initialize must run first: it
 * sets the number of lanes in use and the victory threshold, which the later animations read, and
 * gives each lane the entry stored when the race was last viewed. The animations then start one
 * task per lane and join them with the base's AwaitAll, so a caller awaits one task for the whole
 * row. Medals are changed by comparing the stored placement with the participant's current one.
 */
#include "race/views/RaceProgressView.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "race/QuarloRaceController.h"
#include "race/model/RaceModel.h"
#include "race/views/ParticipantLaneView.h"

// An unset lane stays in the list as a null pointer, so that position i still means participant i;
// the base's helpers check for null.
std::vector<ParticipantPanelView*> RaceProgressView::Lanes() const {
    std::vector<ParticipantPanelView*> lanes;
    for (const auto& lane : _laneViews)
        lanes.push_back(lane.Get());
    return lanes;
}

// With 5 lanes, 3 participants and 2 stored entries, lanes 0 and 1 get their entries, lane 2 gets
// none, and lanes 3 and 4 are switched off.
void RaceProgressView::Initialize(const RaceModel& raceModel) {
    _participantsCount =
        ShownParticipants(raceModel, static_cast<int32_t>(_laneViews.size()), "has lanes for");
    _raceVictoryThreshold = raceModel.RaceVictoryThreshold;
    RaceMetaParams lastSeen;
    // Without a controller lastSeen stays as constructed, and the lanes are still set up from the
    // model.
    if (QuarloRaceController* controller = Controller())
        lastSeen = controller->GetLastViewedRaceState(raceModel.RaceEventId);
    const std::vector<RaceParticipantMetaParams>& stored = lastSeen.LastSawParticipantsMetaParams;
    for (std::size_t i = 0; i < _laneViews.size(); ++i) {
        ParticipantLaneView* lane = _laneViews[i].Get();
        if (lane == nullptr)
            continue;
        if (static_cast<int32_t>(i) >= _participantsCount) {
            lane->GameObject().SetActive(false);
            continue;
        }
        std::optional<RaceParticipantMetaParams> entry;
        // Entries are matched by position, not by an identifier, so the stored list has to be in
        // the same order as the model's participants.
        if (i < stored.size())
            entry = stored[i];
        lane->GameObject().SetActive(true);
        lane->Initialize(raceModel.RaceParticipants[i], _raceVictoryThreshold, _placementMedalIcons,
                         static_cast<int32_t>(raceModel.RacePlacementRewards.size()), entry);
    }
}

// The immediate flag is ignored here: lanes join one by one with their delays whatever the caller
// passes.
engine::Task<void> RaceProgressView::AnimateAllParticipantsJoining(bool) {
    return Run(
        [](RaceProgressView* self) -> engine::Task<void> {
            bool allActive = false;
            std::vector<engine::Task<void>> joins =
                self->StartJoining(self->Lanes(), false, allActive);
            // At the first hidden lane the joining ends at once, without medals.
            if (!allActive)
                co_return;
            // The medals enter after the last lane has joined, since the joins are awaited as a
            // group first.
            auto joined = self->AwaitAll(std::move(joins));
            co_await joined;
            auto medals = self->AnimatePlacementMedalsEnter(false);
            co_await medals;
        },
        this);
}

engine::Task<void> RaceProgressView::AnimateAllParticipantsProgress(bool didPlayerLose,
                                                                    bool didPlayerWin) {
    std::vector<engine::Task<void>> runs;
    // Indexing is in range because Initialize caps _participantsCount at the number of lanes.
    for (int32_t i = 0; i < _participantsCount; ++i)
        if (ParticipantLaneView* lane = _laneViews[static_cast<std::size_t>(i)].Get())
            runs.push_back(AnimateParticipantProgress(lane, didPlayerLose, didPlayerWin));
    return AwaitAll(std::move(runs));
}

engine::Task<void> RaceProgressView::AnimateParticipantProgress(ParticipantLaneView* lane,
                                                                bool didPlayerLose,
                                                                bool didPlayerWin) {
    return Run(
        [](RaceProgressView* self, engine::Ref<ParticipantLaneView> view, bool lost,
           bool won) -> engine::Task<void> {
            auto run = view->AnimateParticipantProgress();
            co_await run;
            // Only a lane whose participant has reached the threshold gives feedback, and only
            // after its run has ended. The view is tested first because it may have been destroyed
            // during the run.
            if (!view || !view->Participant().DidWinRace(self->_raceVictoryThreshold))
                co_return;
            QuarloRaceController* controller = Controller();
            if (controller == nullptr)
                co_return;
            // Both flags are the same for every lane of one call, and won takes precedence over
            // lost. When neither is set, a finishing lane gives the light haptic.
            if (won) {
                controller->PlaySound(self->_playerWinAudioClip);
                controller->PlayMediumHaptic();
            } else if (lost) {
                controller->PlayMediumHaptic();
            } else {
                controller->PlayLightHaptic();
            }
        },
        this, engine::Ref<ParticipantLaneView>(lane), didPlayerLose, didPlayerWin);
}

engine::Task<void> RaceProgressView::AnimatePlacementMedalsChange(bool didPlacementChanged,
                                                                  RaceMetaParams raceMetaParams) {
    const std::vector<RaceParticipantMetaParams>& stored =
        raceMetaParams.LastSawParticipantsMetaParams;
    std::vector<engine::Task<void>> changes;
    for (int32_t i = 0; i < _participantsCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // A participant without a stored entry is passed as nullopt, which leaves its medal
        // untouched.
        if (ParticipantLaneView* lane = _laneViews[index].Get())
            changes.push_back(AnimateMedalChangeTask(
                lane, index < stored.size() ? std::optional(stored[index]) : std::nullopt));
    }
    if (didPlacementChanged)
        if (QuarloRaceController* controller = Controller())
            controller->PlayLightHaptic();
    return AwaitAll(std::move(changes));
}

engine::Task<void> RaceProgressView::AnimateMedalChangeTask(
    ParticipantLaneView* lane, std::optional<RaceParticipantMetaParams> entry) {
    // Nothing to animate when no earlier placement is known or it has not changed. This is a plain
    // function, not a coroutine, so it returns a finished task that AwaitAll can take like the
    // others.
    if (!entry || entry->LastVisiblePlacement == lane->Participant().Placement)
        return engine::CompletedTask();
    return Run(
        [](engine::Ref<ParticipantLaneView> view) -> engine::Task<void> {
            // The old medal has to leave completely before the new one enters, hence two awaits in
            // a row. A move from placement 3 to 1 plays the exit, then the entry for 1.
            auto exit = view->AnimateMedalExit();
            co_await exit;
            if (!view)
                co_return;
            auto enter = view->AnimateMedalEnter(view->Participant().Placement);
            co_await enter;
        },
        engine::Ref<ParticipantLaneView>(lane));
}

engine::Task<void> RaceProgressView::AnimatePlacementMedalsEnter(bool didPlacementChanged) {
    std::vector<ParticipantPanelView*> shown = Lanes();
    // Cuts off the lanes that have no participant, so MedalsEnter does not ask them for a
    // placement.
    shown.resize(std::min(shown.size(), static_cast<std::size_t>(_participantsCount)));
    return MedalsEnter(shown, didPlacementChanged);
}

engine::Task<void> RaceProgressView::AnimatePlacementMedalsExit() {
    // One lane per medal icon, of the lanes there are.
    std::vector<engine::Task<void>> exits;
    // The bound is the number of icons, not of participants: with 3 icons and 5 lanes, lanes 0 to
    // 2 play the exit.
    for (std::size_t i = 0; i < _placementMedalIcons.size() && i < _laneViews.size(); ++i)
        if (_laneViews[i])
            exits.push_back(_laneViews[i]->AnimateMedalExit());
    return AwaitAll(std::move(exits));
}

engine::Task<void> RaceProgressView::AnimateAllParticipantsHide(int32_t participantsCount) {
    // Taking the smaller count keeps a caller's larger number from reaching lanes that Initialize
    // switched off.
    return HideViews(Lanes(), std::min(participantsCount, _participantsCount));
}
