#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "race/model/RaceMetaParams.h"
#include "race/views/RaceProgressBase.h"

class ParticipantLaneView;

// The racing-lanes form of the race popup's progress view: lane i shows
// participant i (lane 0 the player) and lanes never change places; each
// racer stands at the share of the threshold its participant had when last
// seen and runs to the current share.
class RaceProgressView : public RaceProgressBase {
public:
    void Initialize(const RaceModel& raceModel) override;
    engine::Task<void> AnimateAllParticipantsHide(int32_t participantsCount) override;
    engine::Task<void> AnimateAllParticipantsJoining(bool immediate) override;
    engine::Task<void> AnimateAllParticipantsProgress(bool didPlayerLose,
                                                      bool didPlayerWin) override;
    engine::Task<void> AnimatePlacementMedalsChange(bool didPlacementChanged,
                                                    RaceMetaParams raceMetaParams) override;
    engine::Task<void> AnimatePlacementMedalsExit() override;
    engine::Task<void> AnimatePlacementMedalsEnter(bool didPlacementChanged) override;

    std::vector<engine::Ref<ParticipantLaneView>> _laneViews;

private:
    engine::Task<void> AnimateParticipantProgress(ParticipantLaneView* lane, bool didPlayerLose,
                                                  bool didPlayerWin);
    engine::Task<void> AnimateMedalChangeTask(ParticipantLaneView* lane,
                                              std::optional<RaceParticipantMetaParams> entry);
    std::vector<ParticipantPanelView*> Lanes() const;

    int32_t _raceVictoryThreshold = 0;
};
