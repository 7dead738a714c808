#pragma once

#include <cstdint>
#include <string>

namespace device {

// The haptics package's built-in presets, numbered as the package numbers
// them.
enum class HapticKind {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

// Names a loaded clip; 0 names none.
using ClipId = int32_t;

// The device's vibration: built-in presets, a constant vibration and clips
// (the package's JSON clip text). Whether haptics are wanted at all is the
// game's switch, not this service's. Main thread only; nothing fails loudly:
// an unsupported call does nothing.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual bool IsSupported() = 0;
    // What the device plays in place of constant and clip playback when it
    // cannot play them.
    virtual void SetFallbackPreset(HapticKind kind) = 0;
    virtual void PlayPreset(HapticKind kind) = 0;
    // amplitude and frequency 0..1, duration in seconds.
    virtual void PlayConstant(float amplitude, float frequency, float duration) = 0;
    // Loads a clip from its JSON text; returns its id, or 0 when the text is
    // not a clip.
    virtual ClipId LoadClip(const std::string& jsonText) = 0;
    virtual void PlayClip(ClipId id, bool loop = false) = 0;
    // Stops whatever is playing.
    virtual void Stop() = 0;
};

}  // namespace device
