#pragma once

#include "engine/data/Json.h"

// The empty-JSON test of server answers and stored documents.
class JsonUtils {
public:
    JsonUtils() = delete;

    // True, with a Warn line, for an absent token: a null pointer or a JSON
    // null (which is how a missing key reads) -> "json is empty.", and for an
    // empty object or array -> "json is empty array". False, without a line,
    // for anything else (including 0, "" and false). Main thread (it logs).
    static bool IsNullOrEmpty(const engine::Json* token);
    static bool IsNullOrEmpty(const engine::Json& token);
};
