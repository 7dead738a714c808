/*
 * Builds the end-of-game record, parsing the winners and the payout while its members are
 * initialised.
 */
#include "cardgame/records/EndGameCommandDTO.h"

#include <utility>

EndGameCommandDTO::EndGameCommandDTO(int32_t gameId, std::string endGameType,
                                     const CompositeParam& winners, const CompositeParam& payout,
                                     int32_t gamesWon, int32_t totalGames)
    : GamesWon(gamesWon),
      TotalGames(totalGames),
      EndGameType(std::move(endGameType)),
      GameID(gameId),
      GameWinners(winners),
      WasInitiated(true),
      m_payoutDataFromServer(payout) {
    // Done in the body because m_payoutDataFromServer is declared last and so is initialised after
    // SpecificPhasePayoutData.
    SpecificPhasePayoutData = GamePayoutData::CopyOf(m_payoutDataFromServer);
}
