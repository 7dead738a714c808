#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class AudioSource;
class ClipPlayer;
}  // namespace engine

// The loader scene's intro: after a few frames (so the first frames, which
// load the scene, do not eat the start of the sound) it plays its sound and
// its default clip, and completes when the clip has run its length. The clip
// player and the audio source are taken from the same object when the
// component is created; without them that part is skipped. Main thread only.
class IntroView : public engine::Component {
public:
    // Waits _framesDelay frames, plays the sound, then plays the default
    // clip to its end. Owned by this component: it ends as cancelled when
    // the intro is destroyed meanwhile.
    engine::Task<void> PlayIntro();

    int32_t _framesDelay = 3;

protected:
    void Created() override;

private:
    engine::Task<void> PlayIntroBody();

    engine::Ref<engine::ClipPlayer> _animation;
    engine::Ref<engine::AudioSource> _audioSource;
};
