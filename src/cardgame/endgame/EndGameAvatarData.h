#pragma once

#include <cstdint>
#include <string>

// One player's avatar and final score on the end-game screen.
struct EndGameAvatarData {
    std::string AvatarId;
    int32_t Score = 0;
};
