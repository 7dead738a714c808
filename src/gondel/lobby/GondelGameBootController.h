#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QuarloGood;
struct LobbyTableModel;

// The one way from a lobby table into a match: checks that the player can
// pay the entry cost of the table's unique level, starts the purchase flow
// of the missing currency when not, and otherwise records the choice (the
// "Lobby:Table_clicked" event, the selected table id, the balance the lobby
// shows on return) and loads "MatchMaking" beside the lobby, where the match
// begins.
//
//   GondelGameBootController::Instance().StartGame(*table);
//
// One per world (made on first use); it keeps nothing between calls. Main
// thread only.
class GondelGameBootController {
public:
    static constexpr const char* MATCH_MAKING_SCENE = "MatchMaking";
    static constexpr const char* TABLE_CLICKED_EVENT = "Lobby:Table_clicked";
    static constexpr const char* NO_BUY_IN_LINE = "buyInGood is null, cannot start game...";
    // The in-app-message events of a shortfall: coins, and the other currencies.
    static constexpr const char* COINS_SHORTFALL_EVENT = "4";
    static constexpr const char* INSUFFICIENT_FUNDS_EVENT = "52";

    static GondelGameBootController& Instance();

    const std::vector<std::string> analyticsChannels{"Development", "Lobby"};

    // Starts the road to a match at tableModel (only its id is read). Stops
    // with an Error line without a unique level or buy-in, and quietly after
    // starting a purchase flow. Nothing is awaited; the caller learns nothing.
    void StartGame(const LobbyTableModel& tableModel);
    // True when the balance does not cover the price and a purchase flow was
    // started: event "4" for coins ("C"); the insufficient-funds request of
    // event "52" for gems ("G") and energy ("EG"). Another type code gives an
    // Error line and false, so the match starts.
    bool CheckAndShowInsufficientFundsIfNeeded(const QuarloGood& buyInGood);
    // Stores the balance after paying buyInGood as the lobby's last seen one.
    void UpdateUserBalance(const QuarloGood& buyInGood);
    // The signed-in user's balance of the good's currency; -1 with an Error
    // line when the user lacks it (or nobody is signed in).
    int64_t GetCurrentBalance(const QuarloGood& buyInGood);
};
