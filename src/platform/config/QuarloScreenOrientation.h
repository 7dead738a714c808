#pragma once

#include <cstdint>

#include "engine/data/Json.h"

// The orientation the reference resolution of the UI is given for.
enum class QuarloScreenOrientation : int32_t { Unset = 0, Horizontal = 1, Vertical = 2 };

// Stored by name in the configuration file; a name it does not know reads as the first value.
NLOHMANN_JSON_SERIALIZE_ENUM(QuarloScreenOrientation,
                             {
                                 {QuarloScreenOrientation::Unset, "Unset"},
                                 {QuarloScreenOrientation::Horizontal, "Horizontal"},
                                 {QuarloScreenOrientation::Vertical, "Vertical"},
                             })
