/*
 * Converts difficulty levels to names and letter codes to levels.
 */
#include "gondel/flow/endgame/UniqueLevels.h"

std::string_view UniqueLevelsName(UniqueLevels level) {
    switch (level) {
        case UniqueLevels::HARD:
            return "HARD";
        case UniqueLevels::NORMAL:
            return "NORMAL";
        case UniqueLevels::SUPER_HARD:
            return "SUPER_HARD";
        case UniqueLevels::BLITZ:
            return "BLITZ";
        case UniqueLevels::FREEZE:
            return "FREEZE";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "NORMAL";
}

std::optional<UniqueLevels> UniqueLevelsFromCode(char letter) {
    // Matching is case-sensitive: 'H' is 72 and gives HARD, while 'h' is 104 and gives nullopt, so
    // callers convert to upper case first.
    for (UniqueLevels level : {UniqueLevels::HARD, UniqueLevels::NORMAL, UniqueLevels::SUPER_HARD,
                               UniqueLevels::BLITZ, UniqueLevels::FREEZE})
        if (static_cast<int32_t>(level) == static_cast<unsigned char>(letter))
            return level;
    return std::nullopt;
}
