#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// What a backend is told when a source starts a clip from its beginning.
struct AudioPlayRequest {
    int64_t sourceId = 0;    // the AudioSource's InstanceId: one voice per source
    std::string objectPath;  // of the source's game object, for logs and tests
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float volume = 1;  // 0..1
};

}  // namespace engine
