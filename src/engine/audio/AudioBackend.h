#pragma once

#include <cstdint>

#include "engine/audio/AudioPlayRequest.h"

namespace engine {

// Where audio sources send their sound: one voice per source, named by the
// source id. Sources keep their own timing (IsPlaying, Time) on unscaled
// frame time, so a backend only makes sound; SilentAudio makes none, a
// mixer backend plays the clip on a channel, a test backend records.
//
// Calls come on the main thread, in the order the game made them. A backend
// must accept any call for any id (Stop of a voice that ended by itself,
// Pause of one that never played) without failing. Owned by AudioSystem.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts request.clip from its beginning on the source's voice,
    // replacing what that voice played.
    virtual void Play(const AudioPlayRequest& request) = 0;
    virtual void Stop(int64_t sourceId) = 0;
    virtual void Pause(int64_t sourceId) = 0;
    virtual void UnPause(int64_t sourceId) = 0;
    virtual void SetMute(int64_t sourceId, bool mute) = 0;
    virtual void SetVolume(int64_t sourceId, float volume) = 0;
};

}  // namespace engine
