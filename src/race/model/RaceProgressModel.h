#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "goods/QuarloGoodsList.h"
#include "race/model/RaceParticipantModel.h"
#include "race/model/RaceStatus.h"

// One parsed server answer or progress push, copied into a plan's race model
// (RaceModel::UpdateProgress, UpdateEndGameProgress). Read-only after
// construction; no participants and no bundle paths read as empty lists.
class RaceProgressModel {
public:
    // A server answer.
    RaceProgressModel(RaceStatus raceStatus, int64_t raceEndDate, int32_t raceEventId,
                      int32_t victoryThreshold, std::vector<RaceParticipantModel> participants,
                      std::vector<std::string> assetsBundles,
                      std::vector<QuarloGoodsList> racePlacementRewards)
        : m_raceStatus(raceStatus),
          m_raceEndDate(raceEndDate),
          m_raceEventId(raceEventId),
          m_victoryThreshold(victoryThreshold),
          m_participants(std::move(participants)),
          m_assetsBundles(std::move(assetsBundles)),
          m_racePlacementRewards(std::move(racePlacementRewards)) {}
    // A push: the end date, threshold, bundles and rewards stay empty or 0.
    RaceProgressModel(RaceStatus raceStatus, int32_t raceEventId,
                      std::vector<RaceParticipantModel> participants)
        : m_raceStatus(raceStatus),
          m_raceEventId(raceEventId),
          m_participants(std::move(participants)) {}

    RaceStatus Status() const { return m_raceStatus; }
    int64_t RaceEndDate() const { return m_raceEndDate; }
    int32_t RaceEventId() const { return m_raceEventId; }
    int32_t VictoryThreshold() const { return m_victoryThreshold; }
    const std::vector<RaceParticipantModel>& Participants() const { return m_participants; }
    // The lobby button's, the join popup's and the race popup's bundle
    // paths, by position; shorter when the server sent fewer.
    const std::vector<std::string>& AssetsBundles() const { return m_assetsBundles; }
    // Entry i is what placement i + 1 wins.
    const std::vector<QuarloGoodsList>& RacePlacementRewards() const {
        return m_racePlacementRewards;
    }

private:
    RaceStatus m_raceStatus;
    int64_t m_raceEndDate = 0;
    int32_t m_raceEventId = 0;
    int32_t m_victoryThreshold = 0;
    std::vector<RaceParticipantModel> m_participants;
    std::vector<std::string> m_assetsBundles;
    std::vector<QuarloGoodsList> m_racePlacementRewards;
};
