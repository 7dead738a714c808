/*
 * Two constructors delegate to the third, so the 1 s fallback for an unknown length is decided in
 * one place.
 */
#include "engine/assets/AudioClip.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::optional<Duration> length)
    : AudioClip(std::move(name), std::filesystem::path(), length) {}

AudioClip::AudioClip(std::string name, std::filesystem::path file, std::optional<Duration> length)
    : m_name(std::move(name)), m_file(std::move(file)), m_length(Seconds(1)) {
    // Zero is kept as a length here, whereas the constructor taking seconds turns 0 into nullopt
    // and so ends at 1 s.
    if (length && *length >= Duration::zero()) {
        m_length = *length;
    } else {
        Log::Warn("Audio clip '" + m_name + "' has no length; using 1 s");
    }
}

AudioClip::AudioClip(std::filesystem::path file, double lengthSeconds)
    : AudioClip(
          file.stem().string(), file,
          lengthSeconds > 0 ? std::optional<Duration>(Seconds(lengthSeconds)) : std::nullopt) {}

}  // namespace engine
