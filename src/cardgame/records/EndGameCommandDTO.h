#pragma once

#include <cstdint>
#include <string>

#include "cardgame/records/DTO.h"
#include "cardgame/records/EndGameResultType.h"
#include "cardgame/records/EndGameWinnersData.h"
#include "cardgame/records/GamePayoutData.h"
#include "platform/socket/CompositeParam.h"

// The end of a game "G5": how it ended, the winners, the payout as the server
// sent it and a copy of it that the end-game phases adjust.
struct EndGameCommandDTO : DTO {
    // A record not made from a message (WasInitiated false).
    EndGameCommandDTO() = default;
    // Builds the winners and both payouts; throws for values that cannot be
    // read.
    EndGameCommandDTO(int32_t gameId, std::string endGameType, const CompositeParam& winners,
                      const CompositeParam& payout, int32_t gamesWon, int32_t totalGames);

    // The player's count of games won and played, as the server keeps them.
    int32_t GamesWon = 0;
    int32_t TotalGames = 0;
    // "Q" a resignation, "T" a time-out, anything else a normal end.
    std::string EndGameType;
    int32_t GameID = 0;
    EndGameWinnersData GameWinners;
    // Set by the end-game step.
    EndGameResultType PlayerEndGameResultType = EndGameResultType::Win;
    // The payout the end-game phases adjust: a copy, so the server's stays.
    GamePayoutData SpecificPhasePayoutData;
    // True for every record built from a message.
    bool WasInitiated = false;

    // The payout as the server sent it; its lists may be changed in place
    // (GoodsListForRv), the payout itself is not replaced.
    GamePayoutData& PayoutDataFromServer() { return m_payoutDataFromServer; }
    const GamePayoutData& PayoutDataFromServer() const { return m_payoutDataFromServer; }

private:
    GamePayoutData m_payoutDataFromServer;
};
