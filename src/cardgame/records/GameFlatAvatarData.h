#pragma once

#include <cstdint>
#include <string>
#include <utility>

// A player's avatar in a match: the gender letter (JSON "gEr") and the
// avatar number (JSON "id"). A plain record.
struct GameFlatAvatarData {
    GameFlatAvatarData() = default;
    GameFlatAvatarData(std::string gender, int32_t avatarId)
        : gEr(std::move(gender)), id(avatarId) {}

    std::string gEr;
    int32_t id = 0;
};
