#pragma once

#include <cstdint>
#include <string>

// The game's lobby manager. Here: the balance the lobby shows as last seen,
// which the table boot stores after a buy-in so that the lobby's balance
// views roll from it to the real balance on the way back. The key is the one
// CurrencyBalanceView reads: "Currency{0}{1}" with the currency's type code
// and the signed-in user's id (0 without one). Main thread only.
class GondelLobbyManager {
public:
    // Writes currentBalance as decimal text under the currency's key in the
    // device store.
    static void StoreCurrentBalanceInPrefs(const std::string& currencyType, int64_t currentBalance);
    // "Currency" + currencyType + the user's id ("CurrencyC1000001").
    static std::string GetUserLastSeenBalancePrefsKey(const std::string& currencyType);
};
