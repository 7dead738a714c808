#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// The audio backend that makes sound, through SDL_mixer: one mixer channel
// per playing source (channels are added as needed), WAV and OGG clips
// decoded on first use and kept for the backend's life. Mute and volume set
// the channel's volume; a paused voice keeps its channel.
//
// A clip's file is found by the resolver given to Open; the default one
// takes the clip's own File, else the file of the catalogue's AudioClip
// entry under the clip's name, else the name itself when it is a file. A
// clip whose file cannot be found or decoded is silent, with one Warn per
// clip name.
//
// Open falls back to SilentAudio, with one Info line, when there is no audio
// device (CI, a server, SDL_AUDIODRIVER naming nothing usable). Main thread
// only; owns the audio device it opened.
class SdlMixerAudio : public AudioBackend {
public:
    // Where the file of a clip lies; nullopt when it has none.
    using FileResolver = std::function<std::optional<std::filesystem::path>(const AudioClip& clip)>;

    // The mixer backend on the default audio device, or SilentAudio when no
    // device opens. A null resolver means the default one.
    static std::unique_ptr<AudioBackend> Open(FileResolver resolver = nullptr);
    // The default resolver (see above).
    static std::optional<std::filesystem::path> ResolveFile(const AudioClip& clip);

    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    void Play(const AudioPlayRequest& request) override;
    void Stop(int64_t sourceId) override;
    void Pause(int64_t sourceId) override;
    void UnPause(int64_t sourceId) override;
    void SetMute(int64_t sourceId, bool mute) override;
    void SetVolume(int64_t sourceId, float volume) override;

    // Whether the source's voice is sounding now (not paused, not ended).
    bool IsSounding(int64_t sourceId) const;
    // Channels allocated so far.
    int ChannelCount() const { return static_cast<int>(m_owners.size()); }

private:
    struct Voice {
        int channel = -1;
        bool mute = false;
        float volume = 1;
    };

    explicit SdlMixerAudio(FileResolver resolver);
    Mix_Chunk* Chunk(const AudioClip& clip);
    // A channel for the source: its own, else a free one (growing the set).
    int ChannelFor(int64_t sourceId);
    void ApplyVolume(const Voice& voice) const;

    FileResolver m_resolver;
    std::map<std::string, Mix_Chunk*> m_chunks;  // null: the clip cannot play
    std::map<int64_t, Voice> m_voices;
    std::vector<std::optional<int64_t>> m_owners;  // per channel: the source using it
};

}  // namespace engine
