/*
 * Maps status letters to tile looks and back. The two functions are inverses over the five
 * letters, so a new status has to be added to both.
 */
#include "battlepass/views/BattlePassTileStatus.h"

BattlePassTileStatus ParseBattlePassTileStatus(std::string_view letter) {
    if (letter == "C")
        return BattlePassTileStatus::C;
    if (letter == "I")
        return BattlePassTileStatus::I;
    if (letter == "P")
        return BattlePassTileStatus::P;
    if (letter == "A")
        return BattlePassTileStatus::A;
    // The match is exact and case-sensitive: "c", "CI" and "" all end here.
    return BattlePassTileStatus::L;
}

std::string BattlePassTileStatusKey(BattlePassTileStatus status) {
    switch (status) {
        case BattlePassTileStatus::C:
            return "C";
        case BattlePassTileStatus::I:
            return "I";
        case BattlePassTileStatus::P:
            return "P";
        case BattlePassTileStatus::A:
            return "A";
        case BattlePassTileStatus::L:
            // L shares the return below the switch, which also catches a value outside the enum.
            break;
    }
    return "L";
}
