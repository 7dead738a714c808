#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "race/model/RaceMetaParams.h"
#include "race/model/RaceParticipantMetaParams.h"
#include "race/model/RaceParticipantModel.h"
#include "race/views/RaceProgressBase.h"

namespace engine {
class RectTransform;
}

class ContestPanelView;

// The leaderboard form of the race popup's progress view: panel i shows
// participant i (panel 0 the player), stacked by rank at the rank places;
// the panels slide when ranks change. It opens with the player at the rank
// last seen (kept within 1 and the number of participants) and the
// competitors in their current order around it.
class ContestProgressView : public RaceProgressBase {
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

    // The rank order of the shown participants (indices into the model's
    // list): by placement, stable; with a last-seen state that is not empty
    // the player moved to its last-seen rank.
    std::vector<int32_t> RankOrder(const std::optional<RaceMetaParams>& metaParams) const;

    std::vector<engine::Ref<ContestPanelView>> _contestPanelsViews;
    std::vector<engine::Ref<engine::RectTransform>> _panelsPositions;

private:
    engine::Task<void> ReorderParticipants(std::optional<RaceMetaParams> metaParams, bool showAnim);
    engine::Task<void> MoveParticipantsByTheirPlacement(std::vector<int32_t> ordered,
                                                        bool showAnim);
    engine::Task<void> AnimateParticipantPanelsChange(ContestPanelView* panel, int32_t newPlacement,
                                                      bool showAnim);
    std::vector<ParticipantPanelView*> Panels() const;

    std::vector<RaceParticipantModel> _participants;
    std::optional<RaceParticipantModel> _playerParticipantModel;
    RaceParticipantMetaParams _playerParticipantMetaParams{RaceMetaParams::NONE,
                                                           RaceMetaParams::NONE};
};
