/*
 * Fills the draw record from the answer's parameter list by fixed index, reading the hand text
 * only when a second entry is there.
 */
#include "gondel/rules/cards/GondelDrawCardData.h"

#include "cardgame/messages/MatchParamReader.h"
#include "platform/socket/MessageReadExtensions.h"

using R = MatchParamReader;

GondelDrawCardData::GondelDrawCardData(const CompositeParam& param) {
    const ParamList& p = param.Params();
    NumberOfCardsDrawn = R::ReadInt(p, 0);
    if (p.size() >= 2)
        Hand = GondelHand(MessageReadExtensions::GetString(p, 1));
    PlayableType = static_cast<CardPlayableType>(R::ReadInt(p, 2));
}
