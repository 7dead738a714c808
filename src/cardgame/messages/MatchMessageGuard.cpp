/*
 * Decides whether a message's values fit the table and the current point of the match. The static
 * checks compare values with fixed bounds, while the others use the game and round state that
 * accepted messages set through methods such as GameStarted and RoundEnded. Each check returns a
 * reason, empty for acceptance, so callers can chain them and log the result. Refuse then asks for
 * a reconnect or, on a repeat, releases the queue.
 */
#include "cardgame/messages/MatchMessageGuard.h"

#include <array>

#include "cardgame/messages/BasicCommand.h"
#include "cardgame/records/GondelHand.h"
#include "cardgame/records/UsersData.h"
#include "engine/core/WorldScoped.h"
#include "engine/net/PeerText.h"
#include "platform/common/ActionUtilities.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

namespace {

// The first character of a card's text must be one of these; everything after it is the value.
constexpr std::string_view kColours = "YBRGLSF";
// The numbers, the special-card codes and the booster cards of the deck.
constexpr std::array<std::string_view, 31> kValues = {
    "1",          "2",           "3",          "4",         "5",           "6",
    "7",          "8",           "9",          "LD",        "D2",          "D4",
    "P1",         "K",           "KP",         "C",         "D2C",         "DA",
    "DCS",        "TCS",         "DAC",        "MCS",       "FR",          "BOOSTER_D4",
    "BOOSTER_KP", "BOOSTER_DAC", "BOOSTER_LD", "BOOSTER_C", "BOOSTER_D2C", "BOOSTER_K",
    "BOOSTER_D2"};

// Built on the first call, so a value can be registered even during static initialisation. It
// outlives the worlds, unlike the guard itself.
std::set<std::string>& RegisteredValues() {
    static std::set<std::string> values;
    return values;
}

// Card text comes from the peer and goes through ForLog here, because Refuse logs the reason as it
// is given.
std::string Quoted(std::string_view text) {
    return "\"" + engine::PeerText::ForLog(std::string(text)) + "\"";
}

}  // namespace

MatchMessageGuard& MatchMessageGuard::Instance() {
    return engine::WorldScoped<MatchMessageGuard>::GetOrCreate();
}

std::string MatchMessageGuard::Seat(int32_t position, std::string_view field) {
    if (position >= 0 && position < MaxSeats)
        return {};
    return std::string(field) + " " + std::to_string(position) + " names no seat";
}

std::string MatchMessageGuard::Count(int64_t value, int64_t least, int64_t most,
                                     std::string_view field) {
    // Both bounds are included: with 0..4, a value of 4 passes and 5 does not.
    if (value >= least && value <= most)
        return {};
    return std::string(field) + " " + std::to_string(value) + " is outside " +
           std::to_string(least) + ".." + std::to_string(most);
}

bool MatchMessageGuard::IsKnownCard(std::string_view card) {
    // The length test also keeps front() from being called on empty text. "BD2" splits into B and
    // the listed value D2; "Y10" fails unless 10 has been registered.
    if (card.size() < 2 || kColours.find(card.front()) == std::string_view::npos)
        return false;
    const std::string_view value = card.substr(1);
    for (std::string_view known : kValues)
        if (value == known)
            return true;
    return RegisteredValues().count(std::string(value)) > 0;
}

void MatchMessageGuard::KnowCardValue(const std::string& value) {
    // The value is given without its colour letter. Registering it twice changes nothing.
    RegisteredValues().insert(value);
}

std::string MatchMessageGuard::Cards(const GondelHand& hand, std::string_view field) {
    return Cards(hand.Cards, field);
}

std::string MatchMessageGuard::Cards(const std::vector<Card>& cards, std::string_view field) {
    // Checked before the loop, so an oversized list costs no work per card: 108 cards are
    // examined, 109 are refused at once.
    if (cards.size() > static_cast<std::size_t>(MaxCards))
        return std::string(field) + " holds more than " + std::to_string(MaxCards) + " cards";
    for (const Card& card : cards) {
        const std::string text = card.ToString();
        if (!IsKnownCard(text))
            return std::string(field) + " holds " + Quoted(text) + ", not a card of the deck";
    }
    return {};
}

std::string MatchMessageGuard::Users(const UsersData& users) {
    std::string refusal =
        Count(static_cast<int64_t>(users.Users.size()), 0, MaxSeats, "number of players");
    // Skipped when the count was already refused, and left at the first player without a valid
    // seat.
    for (std::size_t i = 0; i < users.Users.size() && refusal.empty(); ++i)
        refusal = Seat(users.Users[i].Position, "player's seat");
    return refusal;
}

std::string MatchMessageGuard::Game(int32_t gameId) const {
    // Until a game has started or been rejoined there is no id to compare with, so every id
    // passes.
    if (!m_gameIdKnown || gameId == m_gameId)
        return {};
    return "game " + std::to_string(gameId) + " is not the running game " +
           std::to_string(m_gameId);
}

std::string MatchMessageGuard::RoundMayStart() const {
    if (m_game == GameState::Ended)
        return "the game has ended";
    // Only running turns stand in the way. A second deal before the first turn is accepted, as is
    // a start while the round's state is unknown.
    return m_round == RoundState::Playing ? "a round is running" : std::string();
}

std::string MatchMessageGuard::GameRuns() const {
    return m_game == GameState::Ended ? "the game has ended already" : std::string();
}

void MatchMessageGuard::GameStarted(int32_t gameId) {
    m_game = GameState::Running;
    m_gameId = gameId;
    m_gameIdKnown = true;
    // Its first round starts with the next "G2"; until one ended, a round
    // may be running for all the guard knows (a table rebuilt without one).
    m_round = RoundState::Unknown;
    // Codes refused in the previous match may ask for a reconnect again.
    NewRound();
    // A new match may report a stuck lock again.
    QuarloSocketServerCommandManager::Instance().AllowLockTimeoutReport();
}

void MatchMessageGuard::Rejoined(int32_t gameId) {
    m_game = GameState::Running;
    m_gameId = gameId;
    m_gameIdKnown = true;
    // A rejoined round counts as having its turns under way, so a round start is refused until the
    // round ends. m_askedAgain is deliberately not cleared here: a code that fails again after the
    // rejoin would otherwise ask for another one, without end.
    m_round = RoundState::Playing;
}

void MatchMessageGuard::RoundStarted() {
    m_round = RoundState::Dealt;
    NewRound();
}

void MatchMessageGuard::TurnStarted() {
    // A turn arriving after the game's end must not make a round look as if it were running.
    if (m_game != GameState::Ended)
        m_round = RoundState::Playing;
}

void MatchMessageGuard::RoundEnded() {
    m_round = RoundState::Between;
}

void MatchMessageGuard::GameEnded() {
    m_game = GameState::Ended;
    // Leaves no round marked as playing once the game is over.
    m_round = RoundState::Between;
}

void MatchMessageGuard::NewRound() {
    m_askedAgain.clear();
}

void MatchMessageGuard::Refuse(const std::string& code, const std::string& reason,
                               QueueTypes kind) {
    // The cleaned name is for the log and the queue's reason; the raw code stays the key in
    // m_askedAgain.
    const std::string name = engine::PeerText::ForLog(code);
    QuarloLogger::Error("Match message " + name + " refused, nothing of it applied: " + reason);
    // The rejoin's answer rebuilds the table and clears the queues; without
    // one to come, nothing else would release the refused message's lock.
    if (m_askedAgain.insert(code).second) {
        // Reached on the first refusal of this code since the set was last cleared. The code is
        // stored before the event is raised, so a subscriber that leads back here with the same
        // code cannot ask twice.
        ActionUtilities::SafeInvoke(BasicCommand::OnBadCommandReconnectRequest());
        return;
    }
    // A repeat asks for nothing, so a Game message has to free its queue itself; for other kinds
    // the log entry is all that happens.
    if (kind == QueueTypes::Game)
        QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                         "Refused " + name);
}
