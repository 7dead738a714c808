#pragma once

#include <cstdint>

#include "cardgame/records/ActivateBoosterData.h"
#include "cardgame/records/DTO.h"
#include "goods/QuarloGoodsList.h"
#include "platform/socket/CompositeParam.h"

// "B2" and "B3": a booster of the bar activated or thrown. Also built from
// values when a reconnect replays a booster play (a gems balance of -1 means
// unchanged; null composites give empty data and an empty list).
struct ActivateBoosterCommandDTO : DTO {
    ActivateBoosterCommandDTO(int32_t gameId, int32_t status, int32_t position,
                              const CompositeParam* activateBoosterData, int64_t gemsBalance,
                              const CompositeParam* goodsComposite);

    int32_t GameId = 0;
    // 0 success, else the server's failure code.
    int32_t Status = 0;
    int32_t Position = 0;
    ::ActivateBoosterData ActivateBoosterData;
    // -1 when not given.
    int64_t PlayerUpdatedGemsBalance = -1;
    QuarloGoodsList PostDirectExchangeGoodsBalanceList;
};
