#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/QuarloHapticPreset.h"

// Turns presets into the haptics package's clip text:
//   {"version":{"major":1,"minor":0,"patch":0},
//    "signals":{"continuous":{"envelopes":{"amplitude":[
//        {"time":<duration>,"amplitude":<amplitude>}, ...]}}}}
// Frequencies are not written. Numbers always use "." as the decimal
// separator, whatever the process's locale.
class QuarloHapticsFactory {
public:
    QuarloHapticsFactory() = delete;

    static std::string PatternToString(const std::vector<QuarloHapticPreset>& presets);
    // PatternToString's text as UTF-8 bytes.
    static std::vector<uint8_t> PatternToByteArray(const std::vector<QuarloHapticPreset>& presets);
    // value rounded to its general decimal text of at most seven significant
    // digits, read back: the number the clip carries.
    static float FormattedValue(float value);
};
