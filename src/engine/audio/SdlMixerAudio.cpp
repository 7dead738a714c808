/*
 * Plays clips through SDL_mixer by keeping two tables in step: voices by source id, and the owner
 * of every mixer channel. Play decodes or looks up the chunk, picks a channel, sets its level and
 * starts it; the other calls find the channel through the voice. A sound that ends by itself
 * changes neither table, so its channel stays with the old source until ChannelFor hands it to
 * another. A channel of -1 means the voice has none.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AlsaMessages.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

constexpr int kInitialChannels = 16;

}  // namespace

std::unique_ptr<AudioBackend> SdlMixerAudio::Open(FileResolver resolver) {
    // Without a device ALSA explains at length on stderr; the Info line
    // below says what a user needs.
    AlsaMessages::RouteToDebugLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No audio device (") + SDL_GetError() + "): sound is off");
        return std::make_unique<SilentAudio>();
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("No audio device (") + Mix_GetError() + "): sound is off");
        // Undoes the two earlier steps, since no SdlMixerAudio exists whose destructor would do
        // it.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>();
    }
    return std::unique_ptr<AudioBackend>(
        new SdlMixerAudio(resolver ? std::move(resolver) : FileResolver(ResolveFile)));
}

std::optional<std::filesystem::path> SdlMixerAudio::ResolveFile(const AudioClip& clip) {
    if (!clip.File().empty())
        return clip.File();
    const std::string& clipName = clip.Name();
    if (World::HasCurrent()) {
        for (const Location& location :
             World::Current().System<AssetCatalog>().Locations(clipName, "AudioClip")) {
            if (!location.file.empty())
                return location.file;
        }
    }
    std::error_code ec;
    if (!clipName.empty() && std::filesystem::is_regular_file(clipName, ec))
        return std::filesystem::path(clipName);
    return std::nullopt;
}

SdlMixerAudio::SdlMixerAudio(FileResolver resolver) : m_resolver(std::move(resolver)) {
    // Sized by what the mixer actually allocated, so each index is a real channel.
    m_owners.resize(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)));
}

SdlMixerAudio::~SdlMixerAudio() {
    // Halting comes first, as a chunk must not be freed while a channel plays it, and the chunks
    // go before the device closes.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : m_chunks) {
        if (chunk)
            Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Results are cached by clip name, failures as null, so a bad clip is tried and warned about just
// once. Clips that share a name share the first one's sound.
Mix_Chunk* SdlMixerAudio::Chunk(const AudioClip& clip) {
    const std::string& clipName = clip.Name();
    if (auto it = m_chunks.find(clipName); it != m_chunks.end())
        return it->second;
    Mix_Chunk* chunk = nullptr;
    if (const AudioClip::Data& data = clip.EncodedData()) {
        // The 1 passed to Mix_LoadWAV_RW makes it close the source, even when it fails. The
        // samples are decoded in full here, so the chunk does not need the encoded bytes
        // afterwards.
        SDL_RWops* source = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
        if (!source || !(chunk = Mix_LoadWAV_RW(source, 1)))
            Log::Warn("Audio clip '" + clipName + "' could not be decoded: " + Mix_GetError() +
                      "; it plays silently");
        m_chunks.emplace(clipName, chunk);
        return chunk;
    }
    const std::optional<std::filesystem::path> file = m_resolver(clip);
    if (!file) {
        Log::Warn("Audio clip '" + clipName + "' has no sound file; it plays silently");
    } else if (!(chunk = Mix_LoadWAV(file->string().c_str()))) {
        Log::Warn("Audio clip '" + clipName + "' could not be decoded from " + file->string() +
                  ": " + Mix_GetError() + "; it plays silently");
    }
    m_chunks.emplace(clipName, chunk);
    return chunk;
}

int SdlMixerAudio::ChannelFor(int64_t sourceId) {
    Voice& voice = m_voices[sourceId];
    // A source keeps its channel on a replay, even while it sounds, so the new clip replaces the
    // old one there.
    if (voice.channel >= 0 && m_owners[static_cast<std::size_t>(voice.channel)] == sourceId)
        return voice.channel;
    for (std::size_t i = 0; i < m_owners.size(); ++i) {
        const int channel = static_cast<int>(i);
        // A channel whose sound ended may pass to another source (a paused
        // one still counts as playing).
        if (!m_owners[i] || Mix_Playing(channel) == 0) {
            if (m_owners[i]) {
                // The former owner must forget the channel, or its later Stop or Pause would hit
                // the new sound.
                if (auto it = m_voices.find(*m_owners[i]); it != m_voices.end())
                    it->second.channel = -1;
            }
            m_owners[i] = sourceId;
            voice.channel = channel;
            return channel;
        }
    }
    // All channels are busy: with 16 in use this asks for 32, and the first new one has index 16.
    // If the mixer gives no more, the answer is -1.
    const int grown = Mix_AllocateChannels(static_cast<int>(m_owners.size()) * 2);
    const int channel = static_cast<int>(m_owners.size());
    if (grown <= channel)
        return -1;
    m_owners.resize(static_cast<std::size_t>(grown));
    m_owners[static_cast<std::size_t>(channel)] = sourceId;
    voice.channel = channel;
    return channel;
}

void SdlMixerAudio::ApplyVolume(const Voice& voice) const {
    if (voice.channel < 0)
        return;
    // Mute leaves the stored volume alone, so unmuting restores it. A volume of 0.5 with the
    // mixer's maximum of 128 gives 64.
    const float level = voice.mute ? 0 : std::clamp(voice.volume, 0.0f, 1.0f);
    Mix_Volume(voice.channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

void SdlMixerAudio::Play(const AudioPlayRequest& request) {
    if (!request.clip)
        return;
    Mix_Chunk* chunk = Chunk(*request.clip);
    Voice& voice = m_voices[request.sourceId];
    voice.mute = request.mute;
    voice.volume = request.volume;
    if (!chunk) {
        // A clip that cannot play still replaces the old sound, so that one is halted.
        Stop(request.sourceId);
        return;
    }
    const int channel = ChannelFor(request.sourceId);
    if (channel < 0) {
        Log::Warn("No free audio channel for '" + request.objectPath + "'");
        return;
    }
    // Set before starting, since a channel keeps the level its previous user left.
    ApplyVolume(m_voices[request.sourceId]);
    Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0);
}

void SdlMixerAudio::Stop(int64_t sourceId) {
    auto it = m_voices.find(sourceId);
    if (it == m_voices.end() || it->second.channel < 0)
        return;
    Mix_HaltChannel(it->second.channel);
    m_owners[static_cast<std::size_t>(it->second.channel)].reset();
    it->second.channel = -1;
}

void SdlMixerAudio::Pause(int64_t sourceId) {
    auto it = m_voices.find(sourceId);
    if (it != m_voices.end() && it->second.channel >= 0)
        Mix_Pause(it->second.channel);
}

void SdlMixerAudio::UnPause(int64_t sourceId) {
    auto it = m_voices.find(sourceId);
    if (it != m_voices.end() && it->second.channel >= 0)
        Mix_Resume(it->second.channel);
}

void SdlMixerAudio::SetMute(int64_t sourceId, bool mute) {
    // May create a voice for a source that never played; it has no channel, so ApplyVolume does
    // nothing, and Play later overwrites both settings.
    Voice& voice = m_voices[sourceId];
    voice.mute = mute;
    ApplyVolume(voice);
}

void SdlMixerAudio::SetVolume(int64_t sourceId, float volume) {
    Voice& voice = m_voices[sourceId];
    voice.volume = volume;
    ApplyVolume(voice);
}

bool SdlMixerAudio::IsSounding(int64_t sourceId) const {
    auto it = m_voices.find(sourceId);
    if (it == m_voices.end() || it->second.channel < 0)
        return false;
    // Mix_Playing also counts paused channels, hence the second test.
    return Mix_Playing(it->second.channel) != 0 && Mix_Paused(it->second.channel) == 0;
}

}  // namespace engine
