#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "platform/audio/QuarloAudioGroupManager.h"

// The client's one audio service: sound effects and music, each a group of
// channels on this component's object ("QuarloAudioController", kept across
// scene loads), with the player's two switches stored as "SoundStatus" and
// "MusicStatus" (1 on, 0 off; absent means on). Every operation forwards to
// one group; a clip is given by asset key (loaded and played in a task owned
// by this component) or as a clip object.
//
//   if (QuarloAudioController* audio = QO::C().Audio())
//       audio->PlaySound("sfx_card_deal");
//
// Made on first use (Instance); never made once the application is
// quitting. Main thread only.
class QuarloAudioController : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using ChannelName = std::optional<std::string>;

    static constexpr int32_t SOUND_DEFAULT_CHANNEL_LIMIT = 5;
    static constexpr int32_t MUSIC_DEFAULT_CHANNEL_LIMIT = 2;
    static constexpr const char* SOUND_DEFAULT_CHANNEL_NAME = "sfx_ch";
    static constexpr const char* MUSIC_DEFAULT_CHANNEL_NAME = "bgm_ch";
    static constexpr const char* SOUND_PREF_KEY = "SoundStatus";
    static constexpr const char* MUSIC_PREF_KEY = "MusicStatus";

    // The live service, made when there is none; while the application is
    // quitting none is made and this gives whatever is left (maybe null).
    static QuarloAudioController* Instance();

    bool IsSoundOn() const { return m_isSoundOn; }
    bool IsMusicOn() const { return m_isMusicOn; }

    void PlaySound(const std::string& key, bool loop = false, ChannelName channelName = {});
    void PlaySound(const Clip& clip, bool loop = false, ChannelName channelName = {});
    void PlayMusic(const std::string& key, bool loop = false, ChannelName channelName = {});
    void PlayMusic(const Clip& clip, bool loop = false, ChannelName channelName = {});

    void SetSoundChannelLimit(int32_t n) { Sound().SetChannelLimit(n); }
    void SetMusicChannelLimit(int32_t n) { Music().SetChannelLimit(n); }

    // The named channel's source, or null.
    engine::AudioSource* GetSoundChannelByName(const std::string& name);
    engine::AudioSource* GetMusicChannelByName(const std::string& name);
    // The source of the channel playing the clip, or null.
    engine::AudioSource* GetSoundChannelByClip(const std::string& clipName);
    engine::AudioSource* GetSoundChannelByClip(const Clip& clip);
    engine::AudioSource* GetMusicChannelByClip(const std::string& clipName);
    engine::AudioSource* GetMusicChannelByClip(const Clip& clip);

    void SetMuteSoundChannel(const std::string& name, bool isMuted);
    void SetMuteMusicChannel(const std::string& name, bool isMuted);
    void SetMuteSoundClip(const std::string& clipName, bool isMuted);
    void SetMuteSoundClip(const Clip& clip, bool isMuted);
    void SetMuteMusicClip(const std::string& clipName, bool isMuted);
    void SetMuteMusicClip(const Clip& clip, bool isMuted);

    void SetPauseSoundChannel(const std::string& name, bool pause);
    void PauseMusicChannel(const std::string& name, bool pause);
    void SetPauseSoundClip(const std::string& clipName, bool pause);
    void SetPauseSoundClip(const Clip& clip, bool pause);
    void PauseMusicClip(const std::string& clipName, bool pause);
    void PauseMusicClip(const Clip& clip, bool pause);

    void StopAllSounds() { Sound().StopAll(); }
    void StopAllMusic() { Music().StopAll(); }
    void StopSoundChannel(const std::string& name) { Sound().StopChannel(name); }
    void StopMusicChannel(const std::string& name) { Music().StopChannel(name); }
    void StopSoundClip(const std::string& clipName) { Sound().StopClip(clipName); }
    void StopSoundClip(const Clip& clip) { Sound().StopClip(clip); }
    void StopMusicClip(const std::string& clipName) { Music().StopClip(clipName); }
    void StopMusicClip(const Clip& clip) { Music().StopClip(clip); }

    // Mutes or unmutes the group and stores its switch.
    void SetAllSoundsMute(bool isMuted);
    void SetAllMusicsMute(bool isMuted);
    void SetAllAudioMute(bool isMuted);
    void StopAllAudio();

    QuarloAudioGroupManager& Sound() { return *soundGroupManager; }
    QuarloAudioGroupManager& Music() { return *musicGroupManager; }

protected:
    void ApplicationQuit() override;

private:
    void Initialize();
    void PlayKeyed(QuarloAudioGroupManager& group, const std::string& key, bool loop,
                   ChannelName channelName);

    std::unique_ptr<QuarloAudioGroupManager> soundGroupManager;
    std::unique_ptr<QuarloAudioGroupManager> musicGroupManager;
    bool m_isSoundOn = true;
    bool m_isMusicOn = true;
};
