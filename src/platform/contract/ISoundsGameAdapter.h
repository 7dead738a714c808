#pragma once

#include <memory>
#include <string>

#include "engine/assets/AudioClip.h"

// How a feature module plays sounds through its host: a sound clip of its
// own content, or the name of a sound the host knows.
class ISoundsGameAdapter {
public:
    virtual ~ISoundsGameAdapter() = default;

    // 1.
    virtual void PlayAudioClip(std::shared_ptr<engine::AudioClip> audioClip, bool loop) = 0;
    // 2.
    virtual void PlayAudioClip(const std::string& soundName, bool loop) = 0;
    // 3.
    virtual void StopAudioClip(std::shared_ptr<engine::AudioClip> audioClip) = 0;
    // 4.
    virtual void StopAudioClip(const std::string& soundName) = 0;

protected:
    ISoundsGameAdapter() = default;
};
