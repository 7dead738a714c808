/*
 * Maps a match record to the client's result. Cases that need no seat come first (missing data,
 * then a tie); after that the client's seat decides between won and lost, and the end type picks
 * the variant. The functions are static and keep no state.
 */
#include "cardgame/endgame/EndGameResultTypeProvider.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/EndGameCommandDTO.h"
#include "cardgame/table/IGameDataProvider.h"

EndGameResultType EndGameResultTypeProvider::GetPlayerGameStateFromData(
    IGameDataProvider* gameDataProvider) {
    if (gameDataProvider == nullptr)
        return EndGameResultType::NotSet;
    std::shared_ptr<EndGameCommandDTO> endGame = gameDataProvider->EndGameData();
    if (!endGame)
        return EndGameResultType::NotSet;
    const std::vector<int32_t>& winners = endGame->GameWinners.WinnersPos();
    IPlayerDirector* players = gameDataProvider->PlayerDirector();
    // Without seats nobody can say who won.
    if (winners.empty() || players == nullptr)
        return EndGameResultType::NotSet;
    // Tested before the seat and the end type: with four players, winners {0, 1, 2, 3} give Tie
    // even for a "T" end, while {0, 2} goes on to the seat test.
    if (static_cast<int64_t>(winners.size()) == players->GetNumberOfPlayers())
        return EndGameResultType::Tie;
    IPlayer* client = players->GetClientPlayer();
    // With winners {0, 2} and end type "Q", seat 2 gets WinFromResign and seat 1 gets Resigned.
    const bool won = client != nullptr && std::find(winners.begin(), winners.end(),
                                                    client->GetPosition()) != winners.end();
    return won ? GetPlayerTypeOnPlayerWon(endGame->EndGameType)
               : GetPlayerTypeOnPlayerLost(endGame->EndGameType);
}

EndGameResultType EndGameResultTypeProvider::GetPlayerTypeOnPlayerWon(
    const std::string& endGameType) {
    if (endGameType == "T")
        return EndGameResultType::WinFromTimeOut;
    if (endGameType == "Q")
        return EndGameResultType::WinFromResign;
    return EndGameResultType::Win;
}

// The letter belongs to the whole match, so each losing seat of a "Q" match gets Resigned.
EndGameResultType EndGameResultTypeProvider::GetPlayerTypeOnPlayerLost(
    const std::string& endGameType) {
    if (endGameType == "T")
        return EndGameResultType::TimedOut;
    if (endGameType == "Q")
        return EndGameResultType::Resigned;
    return EndGameResultType::Lose;
}

// Tie and NotSet give false too, so false alone does not mean a loss.
bool EndGameResultTypeProvider::DidPlayerWin(EndGameResultType resultType) {
    return resultType == EndGameResultType::Win || resultType == EndGameResultType::WinFromResign ||
           resultType == EndGameResultType::WinFromTimeOut;
}

std::string EndGameResultTypeProvider::ResultName(EndGameResultType resultType) {
    // The order must follow the enumeration's values from 0, because the value is the index.
    static constexpr const char* names[] = {"Win", "WinFromResign", "WinFromTimeOut", "Lose",
                                            "Tie", "Resigned",      "TimedOut",       "NotSet"};
    // A negative value becomes a huge index, so one upper-bound test covers both ends.
    const auto index = static_cast<std::size_t>(resultType);
    return index < std::size(names) ? names[index]
                                    : std::to_string(static_cast<int32_t>(resultType));
}
