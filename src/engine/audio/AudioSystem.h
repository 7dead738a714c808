#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/WorldSystem.h"

namespace engine {

// The world's audio output (World::System<AudioSystem>()): holds the backend
// that every AudioSource of the world talks to. SilentAudio until replaced.
class AudioSystem : public WorldSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    AudioBackend& Backend() { return *m_backend; }
    // Takes ownership; null restores SilentAudio. Voices of the old backend
    // are not carried over.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

private:
    std::unique_ptr<AudioBackend> m_backend;
};

}  // namespace engine
