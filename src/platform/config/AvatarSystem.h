#pragma once

#include <cstdint>

#include "engine/data/Json.h"

// Which avatar system the game uses; only Flat sets up the flat avatar.
enum class AvatarSystem : int32_t { None = 0, Flat = 1 };

// Stored by name in the configuration file; a name it does not know reads as the first value.
NLOHMANN_JSON_SERIALIZE_ENUM(AvatarSystem, {
                                               {AvatarSystem::None, "None"},
                                               {AvatarSystem::Flat, "Flat"},
                                           })
