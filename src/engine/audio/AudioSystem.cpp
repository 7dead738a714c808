/*
 * Keeps the backend pointer from ever being null by putting a SilentAudio in place of none, so
 * Backend() can dereference it unchecked.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SilentAudio.h"

namespace engine {

AudioSystem::AudioSystem() : m_backend(std::make_unique<SilentAudio>()) {}
AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    m_backend = backend ? std::move(backend) : std::make_unique<SilentAudio>();
}

}  // namespace engine
