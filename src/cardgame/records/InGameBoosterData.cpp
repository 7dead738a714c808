/*
 * Fills one booster from the children of its composite by fixed position. The size test comes
 * before any read, so a short composite keeps the defaults of the header.
 */
#include "cardgame/records/InGameBoosterData.h"

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/MatchParamReader.h"

using R = MatchParamReader;

InGameBoosterData::InGameBoosterData(const CompositeParam& booster) {
    const ParamList& p = booster.Params();
    if (p.size() <= 5) {
        DebugLogUtils::Log(
            "InGameBoosterData InGameBoosterData: Invalid booster parameter - null or insufficient "
            "parameters",
            LoggingLevel::Error);
        return;
    }
    DebugLogUtils::Log("InGameBoosterData Parsing booster data from composite parameter",
                       LoggingLevel::Info);
    Card = R::ReadText(p, 0);
    // The cast does not check the range: 2 becomes Active, while a number outside the enumeration
    // is kept as it is.
    BoosterViewStatus = static_cast<InGameBoosterViewStatus>(R::ParseInt(p, 1));
    MinLevel = R::ParseInt(p, 2);
    GemsCost = R::ReadLong(p, 3);
    Balance = R::ReadLong(p, 4);
    DirectExchangeGoodsListCost = R::ReadGoods(p, 5);
}
