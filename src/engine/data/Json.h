#pragma once

#include <nlohmann/json.hpp>

#include "engine/data/JsonObjectMap.h"

namespace engine {

// The JSON object model of the game's server answers and data documents.
// Objects keep their keys in the order they were read or set: some answers
// are read in the server's order (messages and banners of equal rank), and a
// request body goes out in the order it was built. Look-ups stay by key.
//
// Objects are vectors of members (JsonObjectMap): a look-up is linear in the
// object's keys, which is what server objects of a few dozen keys want, and
// parsing costs about what the key-sorting nlohmann::json does. The engine's
// own data files (templates, scenes) keep nlohmann::json.
using Json = nlohmann::basic_json<JsonObjectMap>;

}  // namespace engine

// ENGINE_JSON_TYPE_WITH_DEFAULT for engine::Json: the
// library's own macro writes its functions for nlohmann::json only. Reads
// keep the default object's value for a missing key; writes give every field.
#define ENGINE_JSON_TYPE_WITH_DEFAULT(Type, ...)                                                \
    inline void to_json(engine::Json& nlohmann_json_j, const Type& nlohmann_json_t) {           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
    }                                                                                           \
    inline void from_json(const engine::Json& nlohmann_json_j, Type& nlohmann_json_t) {         \
        Type nlohmann_json_default_obj;                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
    }
