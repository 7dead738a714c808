#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

// One playback voice of an audio group: a name unique in its group, the
// engine audio source it plays on (a component of the audio service's
// object) and what it last played. Channels order by when they last
// started playing, earliest first. Main thread only.
class QuarloAudioChannel {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using TimePoint = std::chrono::system_clock::time_point;

    QuarloAudioChannel(engine::AudioSource* source, std::string channelName);

    const std::string& ChannelName() const { return m_channelName; }
    // Null once the source was destroyed.
    engine::AudioSource* Source() const { return m_source.Get(); }
    // The local time of the last Play; the earliest time before the first.
    TimePoint DateTimePlayStarted() const { return m_dateTimePlayStarted; }
    const std::string& ClipAssetName() const { return m_clipAssetName; }
    // The asset key of the current clip when it was loaded by key.
    const std::optional<std::string>& ClipKey() const { return m_clipKey; }

    // Set while a keyed play loads this channel's next clip.
    bool LoadingAudio = false;

    // Makes clip the source's clip, stopping what plays; key names the
    // asset it was loaded by (nullopt for a clip object given directly).
    void SetClip(Clip clip, std::optional<std::string> key);
    void Play(bool loop);
    void Stop();
    void Pause();
    void UnPause();
    void SetMute(bool mute);
    // Neither loading nor playing. A paused source is not playing, so callers
    // that must keep paused channels check IsPaused too.
    bool IsAvailable() const;
    bool IsPaused() const;
    bool IsPlaying() const;
    // <0, 0, >0 as this channel started playing before, with or after other.
    int CompareTo(const QuarloAudioChannel& other) const;

private:
    engine::Ref<engine::AudioSource> m_source;
    std::string m_channelName;
    TimePoint m_dateTimePlayStarted = TimePoint::min();
    std::string m_clipAssetName;
    std::optional<std::string> m_clipKey;
};
