#include "platform/audio/QuarloHapticsFactory.h"

#include <charconv>

#include "engine/data/Json.h"

namespace {

// The general decimal text of value with seven significant digits;
// std::to_chars never consults the locale.
std::string DecimalText(float value) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
}

// The number of that text as a double, so that the JSON carries 0.1 and
// not the float's binary expansion.
double ClipNumber(float value) {
    const std::string text = DecimalText(value);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

std::string QuarloHapticsFactory::PatternToString(const std::vector<QuarloHapticPreset>& presets) {
    engine::Json clip = engine::Json::parse(
        R"({"version":{"major":1,"minor":0,"patch":0},"signals":{"continuous":{"envelopes":{}}}})");
    engine::Json amplitude = engine::Json::array();
    for (const QuarloHapticPreset& preset : presets) {
        engine::Json point = engine::Json::object();
        point["time"] = ClipNumber(preset.Duration());
        point["amplitude"] = ClipNumber(preset.Amplitude());
        amplitude.push_back(std::move(point));
    }
    clip["signals"]["continuous"]["envelopes"]["amplitude"] = std::move(amplitude);
    return clip.dump();
}

std::vector<uint8_t> QuarloHapticsFactory::PatternToByteArray(
    const std::vector<QuarloHapticPreset>& presets) {
    const std::string text = PatternToString(presets);
    return std::vector<uint8_t>(text.begin(), text.end());
}

float QuarloHapticsFactory::FormattedValue(float value) {
    const std::string text = DecimalText(value);
    float number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}
