#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "missions/model/GenieEventContribution.h"
#include "missions/model/QuarloMissionModel.h"

// The challenge genie (mission type 11): a ladder of challenges whose last one
// is the jackpot, with the pay table of how much each kind of game event adds
// (EventsContributions). Made by the missions parser for type 11.
//
// LastProgressionAmount, LastClaimedGoodsLists and OnQuarloGenieMissionUpdated
// are read by the genie's views; nothing in the missions logic sets or raises
// them. Main thread only.
class QuarloGenieMissionModel : public QuarloMissionModel {
public:
    QuarloGenieMissionModel(std::string missionId,
                            std::vector<std::shared_ptr<QuarloChallengeModel>> challenges,
                            int64_t missionEndIntervalSec,
                            std::shared_ptr<const QuarloGoodsList> goodsList, int32_t missionType,
                            ::MissionStatus missionStatus, int32_t activeChallengeOrder,
                            std::string missionAssets,
                            std::vector<GenieEventContribution> eventsContributions);
    QuarloGenieMissionModel(const QuarloGenieMissionModel&) = delete;

    std::vector<GenieEventContribution> EventsContributions;
    int32_t LastProgressionAmount = 0;
    std::vector<QuarloGoodsList> LastClaimedGoodsLists;

    // Raised with a genie mission whose data changed; one per world, so
    // subscribers of one test or run never hear another's.
    static engine::Event<QuarloGenieMissionModel&>& OnQuarloGenieMissionUpdated();
};
