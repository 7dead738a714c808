/*
 * Turns float seconds into whole milliseconds and tells whether UTF-8 text is blank.
 */
#include "platform/foundation/GeneralUtilities.h"

#include "engine/core/Text.h"
#include "platform/foundation/QuarloLogger.h"

int32_t GeneralUtilities::ToMiliseconds(float seconds) {
    const float sign = seconds > 0 ? 1.0f : (seconds < 0 ? -1.0f : 0.0f);
    // Both signs share one range check: -1.5 gives sign -1, magnitude 1500 and result -1500.
    // Fractions of a millisecond are cut toward zero.
    const float magnitude = sign * seconds * 1000.0f;
    // 2^31 is exact in float; the negated test also catches NaN.
    if (!(magnitude < 2147483648.0f)) {
        QuarloLogger::Error("Time convert to milliseconds has failed");
        return 0;
    }
    return static_cast<int32_t>(sign) * static_cast<int32_t>(magnitude);
}

bool GeneralUtilities::IsEmptyOrWhiteSpace(const char* text) {
    return text == nullptr || IsEmptyOrWhiteSpace(std::string_view(text));
}

bool GeneralUtilities::IsEmptyOrWhiteSpace(std::string_view text) {
    for (char32_t c : engine::Utf8Decode(text)) {
        if (!engine::IsWhiteSpace(c))
            return false;
    }
    // Empty text gets here without a pass through the loop, so it counts as blank.
    return true;
}
