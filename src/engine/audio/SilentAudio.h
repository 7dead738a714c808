#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// The headless backend: makes no sound. Timing is kept by the sources, so
// flows that wait on IsPlaying behave as with sound.
class SilentAudio : public AudioBackend {
public:
    void Play(const AudioPlayRequest&) override {}
    void Stop(int64_t) override {}
    void Pause(int64_t) override {}
    void UnPause(int64_t) override {}
    void SetMute(int64_t, bool) override {}
    void SetVolume(int64_t, float) override {}
};

}  // namespace engine
