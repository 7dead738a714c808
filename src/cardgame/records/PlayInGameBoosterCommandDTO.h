#pragma once

#include <cstdint>

#include "cardgame/records/ActivateBoosterCommandDTO.h"

// "B5": an in-game booster played, with the booster's inventory balance
// after the play (-1 for unchanged in a replayed record). The constructor
// takes the gems balance before the inventory balance; the message carries
// them the other way round.
struct PlayInGameBoosterCommandDTO : ActivateBoosterCommandDTO {
    PlayInGameBoosterCommandDTO(int32_t gameId, int32_t status, int32_t position,
                                const CompositeParam* activateBoosterData, int64_t gemsBalance,
                                int64_t inventoryBoosterBalance,
                                const CompositeParam* goodsComposite)
        : ActivateBoosterCommandDTO(gameId, status, position, activateBoosterData, gemsBalance,
                                    goodsComposite),
          PlayerUpdatedInventoryBoosterBalance(inventoryBoosterBalance) {}

    int64_t PlayerUpdatedInventoryBoosterBalance = -1;
};
