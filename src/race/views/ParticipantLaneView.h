#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "race/views/ParticipantPanelView.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The racing lane of one participant: its racer stands between the start
// and finish marks at the share of the victory threshold the participant
// has reached (clamped to the marks; at the start for a threshold of 0),
// with the points text beside it.
class ParticipantLaneView : public ParticipantPanelView {
public:
    void Initialize(const RaceParticipantModel& participant, int32_t victoryThreshold,
                    Sprites placementIcons, int32_t numOfRewards,
                    std::optional<RaceParticipantMetaParams> participantMetaParams) override;
    // The racer runs from the last-seen to the current progress, its move
    // clip looping meanwhile; it does not move when the two are equal.
    engine::Task<void> AnimateParticipantProgress();
    // Where the racer stands for progress.
    engine::Vector2 RacerPosition(int32_t progress) const;

    engine::Ref<engine::RectTransform> _raceObjectTransform;
    engine::Ref<engine::Text> _playerProgressPoints;
    engine::Ref<engine::RectTransform> _raceObjectStartPos;
    engine::Ref<engine::RectTransform> _raceObjectEndPos;
};
