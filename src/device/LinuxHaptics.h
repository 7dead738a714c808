#pragma once

#include "device/Haptics.h"

namespace device {

// The desktop cannot vibrate: IsSupported is false and every call writes a
// Debug line. Clips are still checked, so LoadClip gives an id for JSON text
// and 0 for anything else, as on a device.
class LinuxHaptics : public Haptics {
public:
    bool IsSupported() override { return false; }
    void SetFallbackPreset(HapticKind kind) override;
    void PlayPreset(HapticKind kind) override;
    void PlayConstant(float amplitude, float frequency, float duration) override;
    ClipId LoadClip(const std::string& jsonText) override;
    void PlayClip(ClipId id, bool loop = false) override;
    void Stop() override;

private:
    ClipId m_nextClip = 1;
};

}  // namespace device
