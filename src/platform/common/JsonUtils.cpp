/*
 * The pointer form settles a null pointer itself and leaves the rest to the reference form, so one
 * call writes at most one line.
 */
#include "platform/common/JsonUtils.h"

#include "platform/logging/QuarloLogger.h"

bool JsonUtils::IsNullOrEmpty(const engine::Json* token) {
    if (token == nullptr) {
        QuarloLogger::Warn("json is empty.");
        return true;
    }
    return IsNullOrEmpty(*token);
}

bool JsonUtils::IsNullOrEmpty(const engine::Json& token) {
    // A discarded value, the mark of a failed parse, counts as absent too.
    if (token.is_null() || token.is_discarded()) {
        QuarloLogger::Warn("json is empty.");
        return true;
    }
    // Exactly the tokens that print as "{}" or "[]".
    if ((token.is_object() || token.is_array()) && token.empty()) {
        QuarloLogger::Warn("json is empty array");
        return true;
    }
    return false;
}
