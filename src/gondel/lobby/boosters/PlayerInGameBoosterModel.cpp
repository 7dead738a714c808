/*
 * Holds the booster list and announces each replacement through the base InitModel. The list is
 * stored before that call, so a listener reads the new one.
 */
#include "gondel/lobby/boosters/PlayerInGameBoosterModel.h"

#include <utility>

#include "cardgame/records/BoostersInGameStatusCommandDTO.h"

// any_cast matches just the exact type held, so a record passed as a DTO pointer needs its own
// cast.
void PlayerInGameBoosterModel::InitModel(const std::any& context) {
    std::shared_ptr<BoostersInGameStatusCommandDTO> status;
    if (const auto* record =
            std::any_cast<std::shared_ptr<BoostersInGameStatusCommandDTO>>(&context))
        status = *record;
    else if (const auto* dto = std::any_cast<std::shared_ptr<DTO>>(&context))
        status = std::dynamic_pointer_cast<BoostersInGameStatusCommandDTO>(*dto);
    if (!status)
        return;
    InGameBoostersData = status->InGameBoostersData;
    AbstractModel::InitModel(context);
}

void PlayerInGameBoosterModel::UpdateBoosterData(std::shared_ptr<::InGameBoostersData> data) {
    InGameBoostersData = std::move(data);
    // Calls the base directly: this class's own InitModel would ignore an empty context and raise
    // nothing.
    AbstractModel::InitModel({});
}
