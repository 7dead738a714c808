#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/socket/QueueTypes.h"

class Card;
class GondelHand;
struct UsersData;

// What a match message may say before its command applies it: every count,
// index and list it carries within what the table can hold (a hand within
// the deck, seats within the table, boosters within the bar), every card one
// the deck knows, its game the running one, and its place in the match (a
// round start not once the round's turns run, a game end only while the
// game runs). A faulty or hostile server must not be
// able to freeze the client with a count, take its memory with a list, or
// desync the table with a message out of place.
//
// A command asks the checks below, which give the reason for refusing or the
// empty text; a refused message is applied in nothing (Refuse): one Error
// line names it and the match is asked for again ("G8"), whose answer
// rebuilds the table; at most once per message code per round, so that a
// server repeating the fault cannot make the client loop: a later refusal of
// the same code in the round only releases the message's Game-queue lock.
//
// One per world (Instance); the running match's state is kept from the
// messages that were applied. Before any "G1" nothing is known of the game,
// and only the bounds are checked. Main thread only.
class MatchMessageGuard {
public:
    // The seats at a table: seat indices run from 0 below it.
    static constexpr int32_t MaxSeats = 4;
    // The cards of the deck: no list of cards, hand size or draw is larger.
    static constexpr int32_t MaxCards = 108;
    // The phases a match can have.
    static constexpr int32_t MaxPhases = 20;
    // The booster records of one status: the bar shows three, and records of
    // boosters it has no button for are skipped, so a status may list the
    // game's other boosters too; past this it is no status of a real bar.
    static constexpr int32_t MaxBoosters = 16;

    static MatchMessageGuard& Instance();

    // Reasons for refusing, or the empty text. field names the value.
    static std::string Seat(int32_t position, std::string_view field);
    static std::string Count(int64_t value, int64_t least, int64_t most, std::string_view field);
    // A list of cards: at most MaxCards, each a colour letter and a value
    // the deck knows (Cards: a hand parsed from a longer text holds
    // MaxCards + 1 cards, so an overlong text is caught too).
    static std::string Cards(const GondelHand& hand, std::string_view field);
    static std::string Cards(const std::vector<Card>& cards, std::string_view field);
    static bool IsKnownCard(std::string_view card);
    // A card value the deck knows from now on, besides the numbers and the
    // shipped special and booster codes: the special-card factory names each
    // kind it can make. Process-wide, as the registered kinds are.
    static void KnowCardValue(const std::string& value);
    // The players of a game: at most MaxSeats, each at a seat.
    static std::string Users(const UsersData& users);
    // The game id of the running game, when one is known.
    std::string Game(int32_t gameId) const;
    // The message's place in the match.
    std::string RoundMayStart() const;
    std::string GameRuns() const;
    // The first of the reasons that is not empty.
    template <typename... Reasons>
    static std::string FirstOf(Reasons&&... reasons) {
        std::string found;
        ((found.empty() ? void(found = std::forward<Reasons>(reasons)) : void()), ...);
        return found;
    }

    // The applied messages move the match on.
    void GameStarted(int32_t gameId);
    void Rejoined(int32_t gameId);
    void RoundStarted();
    void TurnStarted();
    void RoundEnded();
    void GameEnded();

    // Refuses message code for reason (see the class comment); kind is its
    // queue.
    void Refuse(const std::string& code, const std::string& reason, QueueTypes kind);

private:
    enum class GameState { Unknown, Running, Ended };
    // Dealt: a round started and no turn of it yet; Playing: its turns run.
    enum class RoundState { Unknown, Dealt, Playing, Between };

    void NewRound();

    GameState m_game = GameState::Unknown;
    RoundState m_round = RoundState::Unknown;
    int32_t m_gameId = 0;
    bool m_gameIdKnown = false;
    // The codes that asked for the match again in this round.
    std::set<std::string> m_askedAgain;
};
