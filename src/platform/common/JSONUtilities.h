#pragma once

#include "engine/data/Json.h"

#include "platform/common/JsonUtils.h"

// The empty test of JSON tokens, under the name the platform's callers use:
// true, with a Warn line, for none or a JSON null ("json is empty.") and for
// "{}" or "[]" ("json is empty array"). See JsonUtils.
class JSONUtilities {
public:
    JSONUtilities() = delete;

    static bool IsNullOrEmpty(const engine::Json* token) { return JsonUtils::IsNullOrEmpty(token); }
    static bool IsNullOrEmpty(const engine::Json& token) { return JsonUtils::IsNullOrEmpty(token); }
};
