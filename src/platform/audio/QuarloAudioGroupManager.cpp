/*
 * Plays clips on a limited pool of channels that share one game object. A play picks a channel, by
 * name or through the search for a free one, then gives it the clip, applies the group's mute
 * state and starts it; a play by key loads the clip in between. Operations on a channel or clip
 * look up their target first and run a small action on it, or log that nothing matched. The
 * channel list is shared by all of this, and its order matters: searches take the first match, and
 * taking over a busy channel sorts the list.
 */
#include "platform/audio/QuarloAudioGroupManager.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Destroy.h"
#include "platform/logging/QuarloLogger.h"

namespace {

std::string ClipText(const QuarloAudioGroupManager::Clip& clip) {
    return clip ? clip->Name() : std::string("null");
}

// Clears a channel's loading mark however the keyed play ends (a clip, no
// clip, an error or a cancelled task), so that a failed load cannot keep the
// channel out of the free-channel search for good.
struct LoadingMark {
    // The mark shares ownership of the channel, so the destructor still has a valid object to
    // write to if the channel is removed from the group during the load.
    explicit LoadingMark(std::shared_ptr<QuarloAudioChannel> channel)
        : m_channel(std::move(channel)) {
        m_channel->LoadingAudio = true;
    }
    ~LoadingMark() { m_channel->LoadingAudio = false; }
    // A copy's destructor would clear the mark while the original load is still running, so
    // copying is ruled out.
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;

private:
    std::shared_ptr<QuarloAudioChannel> m_channel;
};

}  // namespace

QuarloAudioGroupManager::QuarloAudioGroupManager(engine::GameObject* audioSourceObject,
                                                 std::string defaultChannelName,
                                                 int32_t channelLimit)
    : audioSourceObject(audioSourceObject),
      defaultChannelName(std::move(defaultChannelName)),
      channelLimit(channelLimit) {}

// Stops early once a channel cannot be added, since the limit or a missing object would make the
// remaining attempts fail too.
void QuarloAudioGroupManager::Initialize(int32_t initialChannelAmount) {
    for (int32_t i = 0; i < initialChannelAmount; ++i) {
        if (!AddChannel())
            break;
    }
}

QuarloAudioGroupManager::ChannelPtr QuarloAudioGroupManager::AddChannel() {
    engine::GameObject* object = audioSourceObject.Get();
    // Null tells FindAvailableSource that the group cannot grow and that a channel in use has to
    // be taken over.
    if (object == nullptr || static_cast<int32_t>(audioChannels.size()) >= channelLimit)
        return nullptr;
    engine::AudioSource& source = object->AddComponent<engine::AudioSource>();
    const std::string name = defaultChannelName + std::to_string(audioChannels.size() + 1);
    auto channel = std::make_shared<QuarloAudioChannel>(&source, name);
    audioChannels.push_back(channel);
    QuarloLogger::Debug("Added new channel: " + name);
    return channel;
}

void QuarloAudioGroupManager::RemoveChannel(const std::string& name) {
    auto it = std::find_if(audioChannels.begin(), audioChannels.end(),
                           [&](const ChannelPtr& c) { return c->ChannelName() == name; });
    if (it == audioChannels.end()) {
        QuarloLogger::Error("Could not find channel " + name + " to remove");
        return;
    }
    // This copy keeps the channel alive after the erase, so its source can still be stopped and
    // destroyed. It also keeps the name argument valid when that refers to the channel's own name,
    // as it does when called from SetChannelLimit.
    ChannelPtr channel = *it;
    audioChannels.erase(it);
    if (engine::AudioSource* source = channel->Source()) {
        source->Stop();
        engine::Destroy(source);
    }
}

void QuarloAudioGroupManager::SetChannelLimit(int32_t newLimit) {
    if (newLimit < 1) {
        QuarloLogger::Error("Quarlo Audio Manager cannot have a channel limit lower than 1.");
        return;
    }
    // Channels go from the back of the list, whether or not they are playing: with 5 channels and
    // a new limit of 2, the last three are removed. Raising the limit creates nothing here; later
    // plays add channels when they need them.
    while (static_cast<int32_t>(audioChannels.size()) > newLimit)
        RemoveChannel(audioChannels.back()->ChannelName());
    channelLimit = newLimit;
}

QuarloAudioGroupManager::ChannelPtr QuarloAudioGroupManager::GetChannelByName(
    const std::string& name) const {
    for (const ChannelPtr& channel : audioChannels) {
        if (channel->ChannelName() == name)
            return channel;
    }
    return nullptr;
}

engine::AudioSource* QuarloAudioGroupManager::GetChannelByClip(const std::string& clipName) {
    ChannelPtr channel = FindSourcePlayingClip(clipName);
    return channel ? channel->Source() : nullptr;
}

engine::AudioSource* QuarloAudioGroupManager::GetChannelByClip(const Clip& clip) {
    ChannelPtr channel = FindSourcePlayingClip(clip);
    return channel ? channel->Source() : nullptr;
}

// The key and channel name are taken by value because the coroutine still needs them after it
// suspends, when the caller's strings may be gone. A named channel is used even if it is busy;
// only an unnamed play searches for a free one.
engine::Task<void> QuarloAudioGroupManager::Play(std::string key, bool loop,
                                                 std::optional<std::string> channelName) {
    ChannelPtr channel = channelName ? GetChannelByName(*channelName) : FindAvailableSource();
    if (!channel) {
        QuarloLogger::Warn("Could not find available channel to play `" + key + "`");
        co_return;
    }
    Clip clip;
    {
        // The channel is reserved for the length of the load, so a second unnamed play started
        // meanwhile does not see it as free. The inner scope ends the reservation before playback;
        // nothing suspends after that, so no other play on the main thread can slip in between.
        LoadingMark mark(channel);
        clip = co_await LoadClip(key);
    }
    // The channel may have been removed and its source destroyed while the load was suspended, so
    // the source is checked again here.
    if (!clip || channel->Source() == nullptr)
        co_return;
    // This must come before SetClip, because it reads the previous key and the clip still on the
    // source. Run afterwards, it would release the clip just loaded.
    TryUnloadLastClip(*channel);
    channel->SetClip(clip, key);
    // The group's mute state is read after the load, so a switch the player changed while waiting
    // takes effect on this play.
    channel->SetMute(isAllMuted);
    channel->Play(loop);
}

void QuarloAudioGroupManager::Play(const Clip& clip, bool loop,
                                   std::optional<std::string> channelName) {
    if (!clip) {
        QuarloLogger::Warn("Cannot play audio using null clip.");
        return;
    }
    ChannelPtr channel = channelName ? GetChannelByName(*channelName) : FindAvailableSource();
    if (!channel) {
        QuarloLogger::Warn("Could not find available channel to play `" + clip->Name() + "`");
        return;
    }
    // Without a key the clip counts as the caller's own, and a later keyed play on this channel
    // will not release it.
    channel->SetClip(clip, std::nullopt);
    channel->SetMute(isAllMuted);
    channel->Play(loop);
}

void QuarloAudioGroupManager::SetMuteAll(bool isMuted) {
    // Remembered as well as applied, because channels added later and every new play take their
    // mute state from it.
    isAllMuted = isMuted;
    for (const ChannelPtr& channel : audioChannels)
        channel->SetMute(isMuted);
}

// Runs the action on the channel that was found, or logs the caller's message. Lookups by channel
// name report a miss as an error, while lookups by clip only log information, since a clip may
// simply have finished.
void QuarloAudioGroupManager::ActOn(const ChannelPtr& channel, bool notFoundIsError,
                                    const std::string& notFound, const Action& act) {
    if (channel) {
        act(*channel);
        return;
    }
    if (notFoundIsError)
        QuarloLogger::Error(notFound);
    else
        QuarloLogger::Info(notFound);
}

void QuarloAudioGroupManager::ActOnClip(const Clip& clip, const std::string& nullClip,
                                        const std::string& what, bool paused, const Action& act) {
    // The null test comes first because the message below reads the clip's name. For a clip named
    // click and the ending " to pause", that message reads "Could not find channel playing click
    // to pause".
    if (!clip) {
        QuarloLogger::Info(nullClip);
        return;
    }
    ActOn(paused ? FindPausedClip(clip) : FindSourcePlayingClip(clip), false,
          "Could not find channel playing " + clip->Name() + what, act);
}

// The setting lasts until the channel's next play or the next SetMuteAll, both of which overwrite
// it with the group's state.
void QuarloAudioGroupManager::SetMuteChannel(const std::string& name, bool isMuted) {
    ActOn(GetChannelByName(name), true, "Could not find channel " + name + " to set mute state.",
          [isMuted](QuarloAudioChannel& c) { c.SetMute(isMuted); });
}

void QuarloAudioGroupManager::SetMuteClip(const std::string& clipName, bool isMuted) {
    ActOn(FindSourcePlayingClip(clipName), false,
          "Could not find channel playing " + clipName + " to set mute state.",
          [isMuted](QuarloAudioChannel& c) { c.SetMute(isMuted); });
}

void QuarloAudioGroupManager::SetMuteClip(const Clip& clip, bool isMuted) {
    ActOnClip(clip, "Cannot set mute using null clip.", " to set mute state.", false,
              [isMuted](QuarloAudioChannel& c) { c.SetMute(isMuted); });
}

void QuarloAudioGroupManager::PauseChannel(const std::string& name) {
    ActOn(GetChannelByName(name), true, "Could not find channel " + name + " to pause",
          [](QuarloAudioChannel& c) { c.Pause(); });
}

void QuarloAudioGroupManager::UnpauseChannel(const std::string& name) {
    ActOn(GetChannelByName(name), true, "Could not find channel " + name + " to unpause",
          [](QuarloAudioChannel& c) { c.UnPause(); });
}

void QuarloAudioGroupManager::PauseClip(const std::string& clipName) {
    ActOn(FindSourcePlayingClip(clipName), false,
          "Could not find channel playing " + clipName + " to pause",
          [](QuarloAudioChannel& c) { c.Pause(); });
}

void QuarloAudioGroupManager::PauseClip(const Clip& clip) {
    ActOnClip(clip, "Cannot pause audio using null clip.", " to pause", false,
              [](QuarloAudioChannel& c) { c.Pause(); });
}

void QuarloAudioGroupManager::UnpauseClip(const std::string& clipName) {
    // A paused source does not report itself as playing, so the search used for pausing would
    // never find the channel to resume.
    ActOn(FindPausedClip(clipName), false,
          "Could not find channel playing " + clipName + " to unpause",
          [](QuarloAudioChannel& c) { c.UnPause(); });
}

void QuarloAudioGroupManager::UnpauseClip(const Clip& clip) {
    ActOnClip(clip, "Cannot unpause audio using null clip.", " to unpause", true,
              [](QuarloAudioChannel& c) { c.UnPause(); });
}

void QuarloAudioGroupManager::StopAll() {
    for (const ChannelPtr& channel : audioChannels)
        channel->Stop();
}

// Works on the channel in whatever state it is, so it also stops a paused one; StopClip finds only
// channels that are playing.
void QuarloAudioGroupManager::StopChannel(const std::string& name) {
    ActOn(GetChannelByName(name), true, "Could not find channel " + name + " to stop",
          [](QuarloAudioChannel& c) { c.Stop(); });
}

void QuarloAudioGroupManager::StopClip(const std::string& clipName) {
    ActOn(FindSourcePlayingClip(clipName), false,
          "Could not find channel playing " + clipName + " to stop",
          [](QuarloAudioChannel& c) { c.Stop(); });
}

void QuarloAudioGroupManager::StopClip(const Clip& clip) {
    ActOnClip(clip, "Cannot stop audio using null clip.", " to stop", false,
              [](QuarloAudioChannel& c) { c.Stop(); });
}

// Accepts the clip's own asset name or the text it was requested by, which may be a label. A clip
// named click_01 that was played as "ui_click" is found by either. The text is captured by value
// because the returned predicate can outlive the argument.
QuarloAudioGroupManager::Match QuarloAudioGroupManager::ByName(const std::string& clipName) {
    return [clipName](const QuarloAudioChannel& channel) {
        return channel.ClipAssetName() == clipName ||
               (channel.ClipKey() && *channel.ClipKey() == clipName);
    };
}

QuarloAudioGroupManager::Match QuarloAudioGroupManager::ByClip(const Clip& clip) {
    // Compares the clip object itself, so another clip with the same name does not match. The
    // source is dereferenced unchecked; FindChannel tests it for null before calling a match.
    return [clip](const QuarloAudioChannel& channel) { return channel.Source()->Clip() == clip; };
}

// Returns the first match in list order, so when two channels play the same clip only one of them
// is acted on. Sources without a clip are skipped, which means that a null clip matches nothing.
QuarloAudioGroupManager::ChannelPtr QuarloAudioGroupManager::FindChannel(const Match& match,
                                                                         bool paused) const {
    for (const ChannelPtr& channel : audioChannels) {
        const engine::AudioSource* source = channel->Source();
        if (source == nullptr || !source->Clip() || !match(*channel))
            continue;
        if (paused ? source->IsPaused() : source->IsPlaying())
            return channel;
    }
    return nullptr;
}

QuarloAudioGroupManager::ChannelPtr QuarloAudioGroupManager::FindSourcePlayingClip(
    const std::string& clipName) {
    if (audioChannels.empty()) {
        QuarloLogger::Warn("Tried to find channel playing clip " + clipName +
                           ", but no channels exist.");
        return nullptr;
    }
    return FindChannel(ByName(clipName), false);
}

QuarloAudioGroupManager::ChannelPtr QuarloAudioGroupManager::FindSourcePlayingClip(
    const Clip& clip) {
    if (audioChannels.empty()) {
        QuarloLogger::WarnFormat("Tried to find channel playing clip {0}, but no channels exist.",
                                 ClipText(clip));
        return nullptr;
    }
    return FindChannel(ByClip(clip), false);
}

QuarloAudioGroupManager::ChannelPtr QuarloAudioGroupManager::FindPausedClip(
    const std::string& clipName) {
    return FindChannel(ByName(clipName), true);
}

QuarloAudioGroupManager::ChannelPtr QuarloAudioGroupManager::FindPausedClip(const Clip& clip) {
    return FindChannel(ByClip(clip), true);
}

QuarloAudioGroupManager::ChannelPtr QuarloAudioGroupManager::FindAvailableSource() {
    // A paused channel is kept for its clip: taking it over would lose what
    // the player paused and leave nothing to unpause.
    for (const ChannelPtr& channel : audioChannels) {
        if (channel->IsAvailable() && !channel->IsPaused())
            return channel;
    }
    // Growing comes before taking over. With a limit of 2 and one channel, a first long track uses
    // channel 1, a second adds channel 2, and a third, with both still playing, takes over channel
    // 1 because it started earliest.
    if (ChannelPtr added = AddChannel())
        return added;
    return FindSourceByEarliestPlayTime();
}

QuarloAudioGroupManager::ChannelPtr QuarloAudioGroupManager::FindSourceByEarliestPlayTime() {
    // The list can be empty here when the game object is gone and no channel could be added; front
    // would then be undefined.
    if (audioChannels.empty())
        return nullptr;
    // Sorts the group's own list, not a copy, so this also changes which channels SetChannelLimit
    // removes and which match a search meets first. Channels with equal start times keep their
    // order.
    std::stable_sort(audioChannels.begin(), audioChannels.end(),
                     [](const ChannelPtr& a, const ChannelPtr& b) { return a->CompareTo(*b) < 0; });
    return audioChannels.front();
}

engine::Task<QuarloAudioGroupManager::Clip> QuarloAudioGroupManager::LoadClip(
    std::string nameOrLabel) {
    const std::vector<engine::Location> locations = co_await engine::Assets::Locations(nameOrLabel);
    if (locations.empty()) {
        QuarloLogger::Warn("No asset has the name or label " + nameOrLabel +
                           ", so no audio is loaded.");
        co_return nullptr;
    }
    // A label can stand for several assets; only the first location is loaded.
    engine::AssetHandle<engine::AudioClip> handle =
        co_await engine::Assets::Load<engine::AudioClip>(locations.front().key);
    Clip clip = handle.Result();
    if (!clip)
        QuarloLogger::Warn("Audio clip " + locations.front().key +
                           " did not load: " + handle.Error());
    co_return clip;
}

// Releases the channel's clip only if it was loaded by key. A clip handed in as an object has no
// key and is left to whoever supplied it.
void QuarloAudioGroupManager::TryUnloadLastClip(QuarloAudioChannel& channel) {
    engine::AudioSource* source = channel.Source();
    if (!channel.ClipKey() || source == nullptr || !source->Clip())
        return;
    engine::Assets::Release(source->Clip());
}
