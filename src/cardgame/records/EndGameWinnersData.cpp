/*
 * Turns the winners composite into seat positions, one per child; no children gives an empty list,
 * and a failed parse abandons the construction.
 */
#include "cardgame/records/EndGameWinnersData.h"

#include "cardgame/messages/MatchParamReader.h"

EndGameWinnersData::EndGameWinnersData(const CompositeParam& winners) {
    const ParamList& children = winners.Params();
    m_winnersPos.reserve(children.size());
    for (int32_t i = 0; i < static_cast<int32_t>(children.size()); ++i)
        m_winnersPos.push_back(MatchParamReader::ParseInt(children, i));
}
