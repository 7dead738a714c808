/*
 * Writes each haptics request to the Debug log and hands out clip ids without keeping the clips,
 * so PlayClip logs whatever id it is given.
 */
#include "device/LinuxHaptics.h"

#include <string>

#include "engine/data/Json.h"

#include "engine/core/Log.h"

namespace device {

void LinuxHaptics::SetFallbackPreset(HapticKind kind) {
    engine::Log::Debug("Haptics fallback preset " + std::to_string(static_cast<int>(kind)));
}

void LinuxHaptics::PlayPreset(HapticKind kind) {
    engine::Log::Debug("Haptics preset " + std::to_string(static_cast<int>(kind)));
}

void LinuxHaptics::PlayConstant(float amplitude, float frequency, float duration) {
    engine::Log::Debug("Haptics constant " + std::to_string(amplitude) + " " +
                       std::to_string(frequency) + " " + std::to_string(duration));
}

ClipId LinuxHaptics::LoadClip(const std::string& jsonText) {
    // The last argument turns parse exceptions off: bad text gives a discarded value, tested next.
    // Valid JSON such as [1] is refused too, as it is not an object.
    const engine::Json clip = engine::Json::parse(jsonText, nullptr, false);
    if (clip.is_discarded() || !clip.is_object()) {
        engine::Log::Warn("Haptics: the clip is not a JSON object");
        return 0;
    }
    // Ids count up from 1, which keeps 0 free for "no clip"; loading the same text twice gives two
    // ids.
    return m_nextClip++;
}

void LinuxHaptics::PlayClip(ClipId id, bool loop) {
    engine::Log::Debug("Haptics clip " + std::to_string(id) + (loop ? " (loop)" : ""));
}

void LinuxHaptics::Stop() {
    engine::Log::Debug("Haptics stop");
}

}  // namespace device
