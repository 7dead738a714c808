#pragma once

#include <cstdint>

// The state of an album or a set. On the wire it is one letter; each value
// is its letter's character code, so a letter converts by its code.
enum class AlbumItemState : int32_t {
    NotFound = 'E',    // any letter other than A, C or I
    InProgress = 'I',  // cards are still missing
    Completed = 'C',   // every card owned, the prize not yet claimed
    Awarded = 'A',     // the prize has been claimed
};
