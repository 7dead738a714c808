/*
 * Places a racer between two marks and plays its run from the last-seen progress to the current
 * one. Initialize sets the racer and the points text to the last-seen value and must come before
 * AnimateParticipantProgress, which moves both on. Both steps use RacerPosition, so a run ends
 * exactly where a new Initialize at that progress would put the racer.
 */
#include "race/views/ParticipantLaneView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "race/QuarloRaceController.h"

void ParticipantLaneView::Initialize(
    const RaceParticipantModel& participant, int32_t victoryThreshold, Sprites placementIcons,
    int32_t numOfRewards, std::optional<RaceParticipantMetaParams> participantMetaParams) {
    // The base goes first: it fills the last-seen entry and the victory threshold that the lines
    // below read.
    ParticipantPanelView::Initialize(participant, victoryThreshold, std::move(placementIcons),
                                     numOfRewards, participantMetaParams);
    if (_playerProgressPoints)
        _playerProgressPoints->SetText(std::to_string(_participantMetaParams.LastVisibleProgress));
    if (_raceObjectTransform)
        _raceObjectTransform->SetAnchoredPosition(
            RacerPosition(_participantMetaParams.LastVisibleProgress));
}

// With marks at x 0 and 200 and a threshold of 50, progress 20 gives a share of 0.4 and x 80,
// while 70 is clamped to x 200. A missing finish mark falls back to the start, so the racer stays
// put.
engine::Vector2 ParticipantLaneView::RacerPosition(int32_t progress) const {
    const engine::Vector2 start =
        _raceObjectStartPos ? _raceObjectStartPos->AnchoredPosition() : engine::Vector2{};
    const engine::Vector2 finish =
        _raceObjectEndPos ? _raceObjectEndPos->AnchoredPosition() : start;
    // A threshold of 0 leaves the share undefined: the racer stays at the start.
    const float share =
        _raceVictoryThreshold > 0
            ? std::clamp(static_cast<float>(progress) / _raceVictoryThreshold, 0.0f, 1.0f)
            : 0.0f;
    return start + share * (finish - start);
}

engine::Task<void> ParticipantLaneView::AnimateParticipantProgress() {
    return Run(
        [](ParticipantLaneView* self) -> engine::Task<void> {
            // Not awaited, so the medal comes in alongside the joined animation.
            engine::Forget(
                self->AnimateMedalEnter(self->_participantMetaParams.LastVisiblePlacement),
                "ParticipantLaneView.AnimateMedalEnter");
            auto joined = self->AnimateParticipantJoined();
            co_await joined;
            const int32_t current = self->_participant.CurrentProgress;
            // Tested only now, so the medal and joined animations play even when there is no
            // progress to show.
            if (self->_participantMetaParams.LastVisibleProgress == current)
                co_return;
            const engine::Vector2 target = self->RacerPosition(current);
            QuarloRaceController* controller = Controller();
            if (controller != nullptr)
                controller->PlaySound(self->_raceObjectMoveAudioClip, true);
            auto start = self->AwaitAnimation(self->_participantVehicleMoveStartTrigger,
                                              self->_animatorVehicleLayerIndex);
            co_await start;
            if (self->_raceObjectTransform) {
                engine::Tween run = engine::Tweens::AnchorPos(
                    *self->_raceObjectTransform, target,
                    engine::Seconds(std::max(self->_raceObjectMoveTime, 0.0f)));
                run.SetEaseWhenKeyed(self->_racerObjectAnimationEase);
                co_await run.Completion();
            }
            // Asked again: the run took a while.
            if (QuarloRaceController* now = Controller())
                now->StopSound(self->_raceObjectMoveAudioClip);
            // The number changes in one step once the racer has arrived; it does not count up
            // during the run.
            if (self->_playerProgressPoints)
                self->_playerProgressPoints->SetText(std::to_string(current));
            auto stop = self->AwaitAnimation(self->_participantVehicleMoveStopTrigger,
                                             self->_animatorVehicleLayerIndex);
            co_await stop;
        },
        this);
}
