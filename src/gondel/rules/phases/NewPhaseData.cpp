/*
 * Reads the three entries by position in the initializer list, so a read that throws leaves no
 * half-built object.
 */
#include "gondel/rules/phases/NewPhaseData.h"

#include "cardgame/messages/MatchParamReader.h"
#include "platform/socket/MessageReadExtensions.h"

using R = MatchParamReader;

NewPhaseData::NewPhaseData(const CompositeParam& param)
    : NumberOfCards(R::ReadInt(param.Params(), 0)),
      NewHand(MessageReadExtensions::GetString(param.Params(), 1)),
      PlayableCards(MessageReadExtensions::GetString(param.Params(), 2)) {}
