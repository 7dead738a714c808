#pragma once

#include <string>

#include "gondel/rules/match/LogDataInformationFlag.h"

class IGameDataProvider;

// One debug line about the match, so that the log (and the bug reports built
// from it) tells the story of a match: the caller's text and the chosen
// sections of the match record. Every section reads only what is present: a
// missing record (or a null match record) gives the empty text and the line
// is still written. Main thread only.
class DataProviderLoggerExtension {
public:
    DataProviderLoggerExtension() = delete;

    // Writes, at Debug through DebugLogUtils: the basic section, the
    // caller's text, then the users, round, turn, booster, end-of-round and
    // end-of-game, and hand sections, each when its flag is set.
    static void LogData(IGameDataProvider* dataProvider, LogDataInformationFlag dataInformationFlag,
                        const std::string& addedLogs);
    // The nav bar's quit: "Quit Game Clicked" with the basic, users, round
    // and turn sections.
    static void LogQuitGameClicked(IGameDataProvider* dataProvider);
    // The line LogData writes.
    static std::string BuildLine(IGameDataProvider* dataProvider,
                                 LogDataInformationFlag dataInformationFlag,
                                 const std::string& addedLogs);

    // "(Game: {0})".
    static std::string AddBasicData(IGameDataProvider* dataProvider);
    // The signed-in user's record of the start-game users list (found by id:
    // the player director moves it to the front, so the record at the
    // client's seat number can be the opponent's).
    static std::string AddUsersData(IGameDataProvider* dataProvider);
    static std::string AddRoundData(IGameDataProvider* dataProvider);
    static std::string AddTurnData(IGameDataProvider* dataProvider);
    static std::string AddBoostersData(IGameDataProvider* dataProvider);
    static std::string AddEndRoundDataData(IGameDataProvider* dataProvider);
    // The end-game record has no generated booster of its own: that part
    // stays empty.
    static std::string AddEndGameDataData(IGameDataProvider* dataProvider);
    // The client's hand, only while the current turn is the client's.
    static std::string AddPlayerHand(IGameDataProvider* dataProvider);

    // The discard pile's top card; empty without a Gondel placement
    // controller or with an empty pile.
    static std::string FirstDiscardCard(IGameDataProvider* dataProvider);
};
