#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Duration.h"

// An audio backend for tests: plays nothing and records every call with the
// frame and unscaled time it happened at, so a test can assert which sounds
// a flow played and in what order. Install it with
//   auto audio = std::make_unique<RecordingAudio>();
//   RecordingAudio& recorded = *audio;
//   World().System<engine::AudioSystem>().SetBackend(std::move(audio));
// Main thread only.
class RecordingAudio : public engine::AudioBackend {
public:
    enum class Op { Play, Stop, Pause, UnPause, Mute, Volume };

    struct Event {
        int64_t frame = 0;               // the world's frame count
        double unscaledTime = 0;         // seconds
        engine::Duration unscaledAt{0};  // the same, exact
        int64_t sourceId = 0;
        std::string object;  // path of the source's object
        std::string clip;    // the voice's clip name (empty before any Play)
        Op op = Op::Play;
        bool loop = false;
        bool mute = false;  // Play and Mute
        float volume = 1;   // Play and Volume
        engine::Duration clipLength{0};
    };

    void Play(const engine::AudioPlayRequest& request) override;
    void Stop(int64_t sourceId) override;
    void Pause(int64_t sourceId) override;
    void UnPause(int64_t sourceId) override;
    void SetMute(int64_t sourceId, bool mute) override;
    void SetVolume(int64_t sourceId, float volume) override;

    const std::vector<Event>& Events() const { return m_events; }
    // Clip names of the Play events, in order.
    std::vector<std::string> PlayedClips() const;
    void Clear() { m_events.clear(); }

    // Whether the voice plays now (at the current world's unscaled time),
    // by the sources' rule: from Play until a non-looping clip's length has
    // passed or Stop, and not while paused.
    bool IsPlaying(int64_t sourceId) const;
    // Whether any voice plays the clip of that name now.
    bool IsPlaying(std::string_view clip) const;

private:
    void Record(int64_t sourceId, Op op);

    std::vector<Event> m_events;
};

// Matches a RecordingAudio that played the clip at least once.
::testing::Matcher<const RecordingAudio&> Played(std::string clip);
// Matches a RecordingAudio whose Play events contain these clips in this
// order (others may come between).
::testing::Matcher<const RecordingAudio&> PlayedInOrder(std::vector<std::string> clips);
