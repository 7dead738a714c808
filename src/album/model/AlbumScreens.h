#pragma once

#include <cstdint>

// The screens of the album popup.
enum class AlbumScreens : int32_t {
    Main = 0,
    Info = 1,
    Jokers = 2,
    Gifts = 3,
    Packs = 4,
    Archive = 5,
};
