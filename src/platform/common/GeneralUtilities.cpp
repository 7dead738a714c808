/*
 * Converts and checks delays, and answers the blank-text questions by settling null or absent
 * texts here and passing the others to the engine's Unicode or ASCII test.
 */
#include "platform/common/GeneralUtilities.h"

#include <cmath>
#include <limits>

#include "engine/core/Text.h"
#include "platform/logging/QuarloLogger.h"

int32_t GeneralUtilities::ToMiliseconds(float seconds) {
    // NaN compares false twice and gets sign 0, yet the product stays NaN. -0.25 gets sign -1 and
    // magnitude 250, so one upper bound serves both signs.
    const float sign = seconds > 0 ? 1.0f : (seconds < 0 ? -1.0f : 0.0f);
    const float magnitude = sign * seconds * 1000.0f;
    // 2^31 is exact in float; the negated test also catches NaN.
    if (!(magnitude < 2147483648.0f)) {
        QuarloLogger::Error("Time convert to milliseconds has failed");
        return 0;
    }
    // Must follow the range test: casting a float whose value int32_t cannot hold is undefined.
    return static_cast<int32_t>(sign) * static_cast<int32_t>(magnitude);
}

bool GeneralUtilities::IsUsableDelaySeconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0 &&
           seconds * 1000.0 < static_cast<double>(std::numeric_limits<int32_t>::max());
}

bool GeneralUtilities::IsEmptyOrWhiteSpace(const char* text) {
    return text == nullptr || IsEmptyOrWhiteSpace(std::string_view(text));
}

bool GeneralUtilities::IsEmptyOrWhiteSpace(std::string_view text) {
    return engine::IsEmptyOrWhiteSpace(text);
}

bool GeneralUtilities::IsMissingOrWhiteSpace(const std::optional<std::string>& text) {
    return !text || IsEmptyOrWhiteSpace(*text);
}

bool GeneralUtilities::IsEmptyOrAsciiWhiteSpace(std::string_view text) {
    return engine::IsBlank(text);
}
