/*
 * Passes playback calls on to one engine audio source and remembers which clip it was last given
 * and when it last started. The source is looked up again on each call because it can be destroyed
 * while the channel lives on; playback calls then reach nothing, and IsPaused and IsPlaying answer
 * false. Callers set a clip first and then play it.
 */
#include "platform/audio/QuarloAudioChannel.h"

#include <utility>

#include "engine/core/Clock.h"

QuarloAudioChannel::QuarloAudioChannel(engine::AudioSource* source, std::string channelName)
    : m_source(source), m_channelName(std::move(channelName)) {}

void QuarloAudioChannel::SetClip(Clip clip, std::optional<std::string> key) {
    m_clipAssetName = clip ? clip->Name() : std::string();
    m_clipKey = std::move(key);
    engine::AudioSource* source = Source();
    if (source == nullptr)
        return;
    // A paused source does not count as playing, so both states are tested before the clip is
    // swapped.
    if (source->IsPlaying() || source->IsPaused())
        source->Stop();
    source->SetClip(std::move(clip));
}

void QuarloAudioChannel::Play(bool loop) {
    if (engine::AudioSource* source = Source()) {
        source->SetLoop(loop);
        source->Play();
    }
    m_dateTimePlayStarted = engine::Clock::NowLocal();
}

void QuarloAudioChannel::Stop() {
    if (engine::AudioSource* source = Source())
        source->Stop();
}

void QuarloAudioChannel::Pause() {
    if (engine::AudioSource* source = Source())
        source->Pause();
}

void QuarloAudioChannel::UnPause() {
    if (engine::AudioSource* source = Source())
        source->UnPause();
}

void QuarloAudioChannel::SetMute(bool mute) {
    if (engine::AudioSource* source = Source())
        source->SetMute(mute);
}

bool QuarloAudioChannel::IsAvailable() const {
    return !LoadingAudio && !IsPlaying();
}

bool QuarloAudioChannel::IsPaused() const {
    const engine::AudioSource* source = Source();
    return source != nullptr && source->IsPaused();
}

bool QuarloAudioChannel::IsPlaying() const {
    const engine::AudioSource* source = Source();
    return source != nullptr && source->IsPlaying();
}

// A channel that has never played holds the earliest possible time and so compares before one that
// has.
int QuarloAudioChannel::CompareTo(const QuarloAudioChannel& other) const {
    if (m_dateTimePlayStarted < other.m_dateTimePlayStarted)
        return -1;
    return m_dateTimePlayStarted > other.m_dateTimePlayStarted ? 1 : 0;
}
