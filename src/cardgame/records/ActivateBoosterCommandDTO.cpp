/*
 * Fills the whole record in the initialiser list. The booster composite is passed on as a pointer,
 * so null reaches ActivateBoosterData's own check, while the goods composite is turned into a list
 * by MatchParamReader.
 */
#include "cardgame/records/ActivateBoosterCommandDTO.h"

#include "cardgame/messages/MatchParamReader.h"

ActivateBoosterCommandDTO::ActivateBoosterCommandDTO(int32_t gameId, int32_t status,
                                                     int32_t position,
                                                     const CompositeParam* activateBoosterData,
                                                     int64_t gemsBalance,
                                                     const CompositeParam* goodsComposite)
    : GameId(gameId),
      Status(status),
      Position(position),
      ActivateBoosterData(activateBoosterData),
      PlayerUpdatedGemsBalance(gemsBalance),
      PostDirectExchangeGoodsBalanceList(MatchParamReader::ReadGoods(goodsComposite)) {}
