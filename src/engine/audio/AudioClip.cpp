/*
 * Builds a clip record whose length is never negative: a missing or negative one becomes one
 * second, with a warning.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::optional<Duration> length)
    : m_name(std::move(name)), m_length(Seconds(1)) {
    if (length && *length >= Duration::zero()) {
        m_length = *length;
    } else {
        Log::Warn("Audio clip '" + m_name + "' has no length; using 1 s");
    }
}

}  // namespace engine
