/*
 * Reads the booster's result by child position, with an empty text as the fallback for each, and
 * formats it as text.
 */
#include "cardgame/records/ActivateBoosterData.h"

#include "cardgame/messages/MatchParamReader.h"

ActivateBoosterData::ActivateBoosterData(const CompositeParam* composite) {
    // Returning here keeps the members' default values; the code below dereferences the pointer.
    if (composite == nullptr)
        return;
    const ParamList& p = composite->Params();
    ActivatedBooster = MatchParamReader::TextOr(p, 0, "");
    ReplacedCard = MatchParamReader::TextOr(p, 1, "");
    PlayableCards = GondelHand(MatchParamReader::TextOr(p, 2, ""));
}

std::string ActivateBoosterData::ToString() const {
    return "Activated Booster " + ActivatedBooster + "Replaced Card " + ReplacedCard +
           "PlayableCards " + PlayableCards.ToString();
}
