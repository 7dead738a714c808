/*
 * Keeps playback state and timing for a source and forwards its calls to the world's backend.
 * Nothing ticks here: played time is worked out from the frame clock and two stored times whenever
 * it is asked for. So a clip that ends by itself leaves the state at Playing, and Finished is what
 * tells the two cases apart.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
Duration Now() {
    return World::Current().Times().unscaledTime;
}
AudioBackend& Backend() {
    return World::Current().System<AudioSystem>().Backend();
}
}  // namespace

void AudioSource::SetMute(bool mute) {
    if (m_mute == mute)
        return;
    m_mute = mute;
    Backend().SetMute(InstanceId(), mute);
}

void AudioSource::SetVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_volume == volume)
        return;
    m_volume = volume;
    Backend().SetVolume(InstanceId(), volume);
}

void AudioSource::Play() {
    if (!m_clip) {
        Log::Warn("AudioSource on '" + GameObject().Path() + "' has no clip to play");
        return;
    }
    // Timing follows these copies, so a SetClip or SetLoop during playback cannot alter the length
    // or wrapping of what already plays.
    m_playingClip = m_clip;
    m_playingLoop = m_loop;
    m_state = State::Playing;
    m_startedAt = Now();
    AudioPlayRequest request;
    request.sourceId = InstanceId();
    request.objectPath = GameObject().Path();
    request.clip = m_clip;
    request.loop = m_loop;
    request.mute = m_mute;
    request.volume = m_volume;
    Backend().Play(request);
}

void AudioSource::Stop() {
    if (m_state == State::Stopped)
        return;
    m_state = State::Stopped;
    Backend().Stop(InstanceId());
}

void AudioSource::Pause() {
    if (!IsPlaying())
        return;
    m_state = State::Paused;
    m_pausedAt = Now();
    Backend().Pause(InstanceId());
}

void AudioSource::UnPause() {
    if (m_state != State::Paused)
        return;
    m_state = State::Playing;
    // Shifts the start by the length of the pause: started at 10 s, paused at 12 s and resumed at
    // 15 s gives 13 s, so played time is still 2 s.
    m_startedAt += Now() - m_pausedAt;
    Backend().UnPause(InstanceId());
}

Duration AudioSource::Played() const {
    switch (m_state) {
        case State::Stopped:
            return Duration::zero();
        case State::Playing:
            return Now() - m_startedAt;
        case State::Paused:
            return m_pausedAt - m_startedAt;
    }
    return Duration::zero();
}

bool AudioSource::Finished() const {
    return m_state != State::Stopped && !m_playingLoop && m_playingClip &&
           Played() >= m_playingClip->Length();
}

bool AudioSource::IsPlaying() const {
    return m_state == State::Playing && !Finished();
}

float AudioSource::Time() const {
    if (m_state == State::Stopped || Finished() || !m_playingClip)
        return 0;
    Duration played = Played();
    const Duration length = m_playingClip->Length();
    // A 3 s loop played for 7 s reports 1 s; the length check avoids a modulo by zero.
    if (m_playingLoop && length > Duration::zero())
        played %= length;
    return static_cast<float>(ToSeconds(played));
}

void AudioSource::Disabled() {
    // A clip that has run out needs no backend call, only the state reset below.
    if (m_state != State::Stopped && !Finished())
        Stop();
    m_state = State::Stopped;
}

}  // namespace engine
