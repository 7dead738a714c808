#pragma once

#include <cstdint>

// What the find-game answer says of a refused or redirected match: the game
// the player is already in, the coins missing for the table, and the table.
struct IllegalStatusData {
    IllegalStatusData() = default;
    IllegalStatusData(int32_t missingFunds, int32_t gameId, int32_t tableId)
        : GameId(gameId), MissingFunds(missingFunds), TableId(tableId) {}

    int32_t GameId = 0;
    int32_t MissingFunds = 0;
    int32_t TableId = 0;
};
