#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Duration.h"

namespace engine {

// A component that plays one clip at a time through the world's audio
// backend; an object may carry several. Timing counts unscaled frame time
// (the time scale does not slow sound):
//   - Play restarts the clip from 0; IsPlaying is true from then until a
//     non-looping clip's length has passed, or Stop;
//   - while paused IsPlaying is false and Time holds; UnPause goes on;
//   - a muted source still plays (and its time runs).
// Disabling the source or its object stops it. Main thread only.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    // Takes effect at the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip) { m_clip = std::move(clip); }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool Mute() const { return m_mute; }
    void SetMute(bool mute);
    float Volume() const { return m_volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);

    // Without a clip: nothing plays (Warn line).
    void Play();
    void Stop();
    // Only while playing.
    void Pause();
    // Only while paused.
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const { return m_state == State::Paused; }
    // Seconds into the clip (within the clip for a loop); 0 when stopped.
    float Time() const;

protected:
    void Disabled() override;

private:
    enum class State { Stopped, Playing, Paused };

    // Played time so far (not wrapped for loops).
    Duration Played() const;
    // A non-looping clip that has run its length is stopped.
    bool Finished() const;

    std::shared_ptr<const AudioClip> m_clip;
    std::shared_ptr<const AudioClip> m_playingClip;
    bool m_playingLoop = false;  // Loop as it was at Play
    bool m_loop = false;
    bool m_mute = false;
    float m_volume = 1;
    State m_state = State::Stopped;
    Duration m_startedAt{0};  // unscaled time at Play, moved on by pauses
    Duration m_pausedAt{0};
};

}  // namespace engine
