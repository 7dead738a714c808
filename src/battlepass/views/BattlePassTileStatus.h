#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The look of a stage tile, from the step's status letter: L locked, C ready
// to collect, I in progress, P sent by the server with no logic of its own,
// A collected. Only the letters matter.
enum class BattlePassTileStatus : int32_t { L = 0, C = 1, I = 2, P = 3, A = 4 };

// The status named by the letter; L for anything else (blank included).
BattlePassTileStatus ParseBattlePassTileStatus(std::string_view letter);
// The status's letter, which is also its animator state key.
std::string BattlePassTileStatusKey(BattlePassTileStatus status);
