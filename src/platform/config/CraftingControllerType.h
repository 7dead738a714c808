#pragma once

#include <cstdint>

#include "engine/data/Json.h"

// Which crafting controller the crafting start-up state creates.
enum class CraftingControllerType : int32_t { Evergreen = 0, Social = 1 };

// Stored by name in the configuration file; a name it does not know reads as the first value.
NLOHMANN_JSON_SERIALIZE_ENUM(CraftingControllerType,
                             {
                                 {CraftingControllerType::Evergreen, "Evergreen"},
                                 {CraftingControllerType::Social, "Social"},
                             })
