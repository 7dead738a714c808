#include "gondel/rules/phases/NewPhaseData.h"

#include "cardgame/messages/MatchParamReader.h"

using R = MatchParamReader;

NewPhaseData::NewPhaseData(const CompositeParam& param)
    : NumberOfCards(R::ReadInt(param.Params(), 0)),
      NewHand(R::ReadText(param.Params(), 1)),
      PlayableCards(R::ReadText(param.Params(), 2)) {}
