#pragma once

#include <string>

// What the trump step hands the selection overlay: the suit letter, "C"
// clubs, "H" hearts, "D" diamonds or "S" spades.
struct TrumpSelectData {
    std::string Trump;
};
