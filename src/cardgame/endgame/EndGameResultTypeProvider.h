#pragma once

#include <string>

#include "cardgame/records/EndGameResultType.h"

class IGameDataProvider;

// Turns the end-of-game record "G5" of a match into the client's result.
// Holds nothing of a particular game: the winners are seat positions and the
// end type is the record's letter ("T" a time-out, "Q" a resignation,
// anything else a normal end), compared as whole, case-sensitive texts.
class EndGameResultTypeProvider {
public:
    EndGameResultTypeProvider() = delete;

    // NotSet without a record, without an end-game record, without winners or
    // without a player director; Tie when the winners count as many entries
    // as there are players; otherwise a win or a loss of the end type,
    // depending on whether the client's seat position is among the winners
    // (a match without a client seat counts as lost).
    static EndGameResultType GetPlayerGameStateFromData(IGameDataProvider* gameDataProvider);
    // WinFromTimeOut for "T", WinFromResign for "Q", else Win.
    static EndGameResultType GetPlayerTypeOnPlayerWon(const std::string& endGameType);
    // TimedOut for "T", Resigned for "Q", else Lose.
    static EndGameResultType GetPlayerTypeOnPlayerLost(const std::string& endGameType);
    // True for Win, WinFromResign and WinFromTimeOut only.
    static bool DidPlayerWin(EndGameResultType resultType);
    // The value's name as the enumeration spells it ("WinFromResign"); the
    // number's text for a value outside it.
    static std::string ResultName(EndGameResultType resultType);
};
