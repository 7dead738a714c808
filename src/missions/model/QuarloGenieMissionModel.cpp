/*
 * Adds the contribution table to the common mission data and gives access to the update event that
 * genie missions share.
 */
#include "missions/model/QuarloGenieMissionModel.h"

#include <utility>

#include "engine/core/WorldScoped.h"

// The type is handed on as given, not set here; the base constructor also drops null challenges.
QuarloGenieMissionModel::QuarloGenieMissionModel(
    std::string missionId, std::vector<std::shared_ptr<QuarloChallengeModel>> challenges,
    int64_t missionEndIntervalSec, std::shared_ptr<const QuarloGoodsList> goodsList,
    int32_t missionType, ::MissionStatus missionStatus, int32_t activeChallengeOrder,
    std::string missionAssets, std::vector<GenieEventContribution> eventsContributions)
    : QuarloMissionModel(std::move(missionId), std::move(challenges), missionEndIntervalSec,
                         std::move(goodsList), missionType, missionStatus, activeChallengeOrder,
                         std::move(missionAssets)),
      EventsContributions(std::move(eventsContributions)) {}

engine::Event<QuarloGenieMissionModel&>& QuarloGenieMissionModel::OnQuarloGenieMissionUpdated() {
    // Reached without a mission object, so a listener can subscribe before any genie mission
    // exists.
    return engine::WorldScoped<engine::Event<QuarloGenieMissionModel&>,
                               QuarloGenieMissionModel>::GetOrCreate();
}
