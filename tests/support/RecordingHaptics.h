#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "device/Haptics.h"

// A haptics backend for tests: plays nothing and records every playback with
// the frame it happened in, so a test can assert which effect a view played.
// Clips load from any JSON object text, as on a device.
class RecordingHaptics : public device::Haptics {
public:
    enum class Op { Preset, Constant, Clip, Stop };

    struct Entry {
        int64_t frame = 0;  // the world's frame count, 0 without a world
        Op op = Op::Preset;
        device::HapticKind kind = device::HapticKind::None;  // Preset
        float amplitude = 0, frequency = 0, duration = 0;    // Constant
        device::ClipId clip = 0;                             // Clip
        bool loop = false;                                   // Clip
    };

    bool IsSupported() override { return m_supported; }
    void SetFallbackPreset(device::HapticKind kind) override { m_fallback = kind; }
    void PlayPreset(device::HapticKind kind) override;
    void PlayConstant(float amplitude, float frequency, float duration) override;
    device::ClipId LoadClip(const std::string& jsonText) override;
    void PlayClip(device::ClipId id, bool loop = false) override;
    void Stop() override;

    void SetSupported(bool supported) { m_supported = supported; }
    device::HapticKind Fallback() const { return m_fallback; }

    const std::vector<Entry>& Entries() const { return m_entries; }
    // The JSON text of a loaded clip; empty for an unknown id.
    std::string ClipText(device::ClipId id) const;
    void Clear() { m_entries.clear(); }

private:
    void Record(Entry entry);

    bool m_supported = true;
    device::HapticKind m_fallback = device::HapticKind::LightImpact;
    std::vector<Entry> m_entries;
    std::vector<std::string> m_clips;  // index + 1 is the clip id
};
