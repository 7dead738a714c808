#include "platform/foundation/GeneralUtilities.h"

#include <cmath>
#include <limits>

#include "engine/core/Text.h"
#include "platform/foundation/QuarloLogger.h"

int32_t GeneralUtilities::ToMiliseconds(float seconds) {
    const float sign = seconds > 0 ? 1.0f : (seconds < 0 ? -1.0f : 0.0f);
    const float magnitude = sign * seconds * 1000.0f;
    // 2^31 is exact in float; the negated test also catches NaN.
    if (!(magnitude < 2147483648.0f)) {
        QuarloLogger::Error("Time convert to milliseconds has failed");
        return 0;
    }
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
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (!engine::IsWhiteSpace(byte))
                return false;
            ++i;
            continue;
        }
        // An ASCII byte never continues a sequence, so a run of other bytes
        // decodes the same on its own as within the whole text.
        std::size_t end = i;
        while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80)
            ++end;
        for (char32_t c : engine::Utf8Decode(text.substr(i, end - i))) {
            if (!engine::IsWhiteSpace(c))
                return false;
        }
        i = end;
    }
    return true;
}
