#pragma once

#include <cstdint>

#include "engine/data/Json.h"

// Where the popups' close-all button sits.
enum class CloseAllButtonPosition : int32_t {
    TopLeft = 0,
    TopRight = 1,
    BottomLeft = 2,
    BottomRight = 3
};

// Stored by name in the configuration file; a name it does not know reads as the first value.
NLOHMANN_JSON_SERIALIZE_ENUM(CloseAllButtonPosition,
                             {
                                 {CloseAllButtonPosition::TopLeft, "TopLeft"},
                                 {CloseAllButtonPosition::TopRight, "TopRight"},
                                 {CloseAllButtonPosition::BottomLeft, "BottomLeft"},
                                 {CloseAllButtonPosition::BottomRight, "BottomRight"},
                             })
