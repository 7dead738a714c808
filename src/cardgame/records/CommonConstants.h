#pragma once

#include <cstdint>

#include "cardgame/records/GameFlatAvatarData.h"

// Values that several parts of the match share.
struct CommonConstants {
    CommonConstants() = delete;

    // How long the turn waits after starting the start-of-round view, in
    // milliseconds.
    static constexpr int32_t START_ROUND_ANIMATION_DELAY = 1900;

    // An avatar JSON object from a gender text {0} and a number {1}, with
    // the object's own braces doubled for the positional format:
    // {"gEr": "F", "id": 1}.
    static constexpr const char* AVATAR_JSON_FORMAT = "{{\"gEr\": \"{0}\", \"id\": {1}}}";

    // The avatar put in place of one that cannot be read.
    static inline const GameFlatAvatarData DefaultAvatarData{"F", 1};
};
