#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/audio/QuarloAudioChannel.h"

// A group of playback channels (sound effects, or music) on one engine
// object, up to a channel limit. A play goes to the named channel, else the
// first free channel, else a new one while the limit allows, else the
// channel that started playing earliest, which is taken over. Every clip
// starts with the group's mute state.
//
// Clips come as clip objects or as asset keys; a keyed play loads its clip
// through engine::Assets and releases the channel's previous keyed clip when
// it plays the new one, so a channel holds at most one keyed clip.
//
// Failures are log lines and no-ops. Main thread only.
class QuarloAudioGroupManager {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using ChannelPtr = std::shared_ptr<QuarloAudioChannel>;

    // No channels until Initialize or AddChannel. Channel names are
    // defaultChannelName + 1, 2, ...
    QuarloAudioGroupManager(engine::GameObject* audioSourceObject, std::string defaultChannelName,
                            int32_t channelLimit);

    // Adds initialChannelAmount channels, within the limit.
    void Initialize(int32_t initialChannelAmount);
    // A new channel with a new audio source, or null at the limit.
    ChannelPtr AddChannel();
    // Removes the first channel of that name and destroys its source.
    void RemoveChannel(const std::string& name);
    // Below 1: an Error line and nothing changes. Otherwise removes channels
    // from the end of the list down to the new limit.
    void SetChannelLimit(int32_t newLimit);
    int32_t ChannelLimit() const { return channelLimit; }

    ChannelPtr GetChannelByName(const std::string& name) const;
    // The source of the channel playing the clip, or null.
    engine::AudioSource* GetChannelByClip(const std::string& clipName);
    engine::AudioSource* GetChannelByClip(const Clip& clip);

    // Loads key (see LoadClip) and plays it. The returned task ends when the
    // clip plays or the play was given up; the caller owns it (the audio
    // service runs it on its component). channelName nullopt: any channel.
    engine::Task<void> Play(std::string key, bool loop,
                            std::optional<std::string> channelName = std::nullopt);
    // Plays a clip object at once; a null clip warns.
    void Play(const Clip& clip, bool loop, std::optional<std::string> channelName = std::nullopt);

    void SetMuteAll(bool isMuted);
    bool IsAllMuted() const { return isAllMuted; }
    void SetMuteChannel(const std::string& name, bool isMuted);
    void SetMuteClip(const std::string& clipName, bool isMuted);
    void SetMuteClip(const Clip& clip, bool isMuted);
    void PauseChannel(const std::string& name);
    void UnpauseChannel(const std::string& name);
    void PauseClip(const std::string& clipName);
    void PauseClip(const Clip& clip);
    // Finds the paused channel of the clip.
    void UnpauseClip(const std::string& clipName);
    void UnpauseClip(const Clip& clip);
    void StopAll();
    void StopChannel(const std::string& name);
    void StopClip(const std::string& clipName);
    void StopClip(const Clip& clip);

    // The first channel, in list order, playing the clip (by its asset name
    // or key), or null; with no channels, a Warn line.
    ChannelPtr FindSourcePlayingClip(const std::string& clipName);
    ChannelPtr FindSourcePlayingClip(const Clip& clip);
    // The first free channel that is not paused, else a new channel, else
    // the earliest-started one (the list is then sorted by start time).
    ChannelPtr FindAvailableSource();
    ChannelPtr FindSourceByEarliestPlayTime();
    // The clip of the first catalogue location of nameOrLabel, or null (Warn
    // line) when there is none or it does not load as a clip.
    engine::Task<Clip> LoadClip(std::string nameOrLabel);
    // Releases the channel's clip through the asset system when it was
    // loaded by key.
    void TryUnloadLastClip(QuarloAudioChannel& channel);

    // The channels in their current order.
    const std::vector<ChannelPtr>& Channels() const { return audioChannels; }

private:
    using Match = std::function<bool(const QuarloAudioChannel&)>;
    using Action = std::function<void(QuarloAudioChannel&)>;
    // act on the channel found, or the not-found line (Error or Info).
    static void ActOn(const ChannelPtr& channel, bool notFoundIsError, const std::string& notFound,
                      const Action& act);
    // The same for a clip object: a null clip gives the nullClip Info line;
    // else the clip's playing (or, with paused, paused) channel, or the line
    // "Could not find channel playing <name>" + what.
    void ActOnClip(const Clip& clip, const std::string& nullClip, const std::string& what,
                   bool paused, const Action& act);
    // The first channel with a source and a clip that matches and is in the
    // wanted state (playing, or paused).
    ChannelPtr FindChannel(const Match& match, bool paused) const;
    static Match ByName(const std::string& clipName);
    static Match ByClip(const Clip& clip);
    ChannelPtr FindPausedClip(const std::string& clipName);
    ChannelPtr FindPausedClip(const Clip& clip);

    engine::Ref<engine::GameObject> audioSourceObject;
    std::string defaultChannelName;
    int32_t channelLimit;
    std::vector<ChannelPtr> audioChannels;
    bool isAllMuted = false;
};
