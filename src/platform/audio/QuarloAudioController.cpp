/*
 * Routes sound and music requests to two separate channel groups and keeps the player's switch for
 * each in the preferences store. The service is made on first request: Instance creates the
 * object, records it in per-world state and initializes it before handing it out. Initialize has
 * to come before other calls, since Sound and Music dereference the groups it builds. A play by
 * key runs as a task because the clip must load first, while a play by clip object starts at once.
 */
#include "platform/audio/QuarloAudioController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorldScoped.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Forget.h"
#include "platform/locator/QuarloControllers.h"

namespace {

// The live service of the world, and whether its application began
// quitting; both go with the world.
struct AudioServiceState {
    engine::InstanceSlot<QuarloAudioController> instance;
    bool applicationClosing = false;
};

AudioServiceState& State() {
    return engine::WorldScoped<AudioServiceState>::GetOrCreate();
}

}  // namespace

QuarloAudioController* QuarloControllers::Audio() {
    return QuarloAudioController::Instance();
}

QuarloAudioController* QuarloAudioController::Instance() {
    AudioServiceState& state = State();
    // An instance whose destruction was already requested counts as gone, so callers get a fresh
    // service instead of one about to disappear.
    if (QuarloAudioController* live = state.instance.Get();
        live != nullptr && !live->IsDestroyRequested())
        return live;
    // During shutdown the slot is returned as it stands, which may be null or an instance already
    // marked for destruction, so callers have to check the result.
    if (state.applicationClosing || engine::Application::IsQuitting())
        return state.instance.Get();
    engine::GameObject* object = engine::GameObject::Create("QuarloAudioController");
    QuarloAudioController& controller = object->AddComponent<QuarloAudioController>();
    // The slot may still hold the instance that was marked for destruction, so it is replaced by
    // an empty one before the new controller claims it.
    state.instance = engine::InstanceSlot<QuarloAudioController>();
    state.instance.Claim(&controller);
    controller.Initialize();
    engine::SceneManager::DontDestroyOnLoad(object);
    return &controller;
}

void QuarloAudioController::Initialize() {
    soundGroupManager = std::make_unique<QuarloAudioGroupManager>(
        &GameObject(), SOUND_DEFAULT_CHANNEL_NAME, SOUND_DEFAULT_CHANNEL_LIMIT);
    soundGroupManager->Initialize(1);
    musicGroupManager = std::make_unique<QuarloAudioGroupManager>(
        &GameObject(), MUSIC_DEFAULT_CHANNEL_NAME, MUSIC_DEFAULT_CHANNEL_LIMIT);
    musicGroupManager->Initialize(1);
    // Both groups must exist by now, because the mute calls below go through them. Those calls
    // also write the switch back: with nothing stored, sound reads as 1, the group is unmuted and
    // 1 is saved; with 0 stored, the group is muted and 0 is saved again.
    m_isSoundOn = engine::Prefs::Store().GetInt(SOUND_PREF_KEY, 1) != 0;
    m_isMusicOn = engine::Prefs::Store().GetInt(MUSIC_PREF_KEY, 1) != 0;
    SetAllSoundsMute(!m_isSoundOn);
    SetAllMusicsMute(!m_isMusicOn);
}

void QuarloAudioController::ApplicationQuit() {
    // The flag lives in the world's state and not in this component, so Instance can still read it
    // after the component is gone.
    State().applicationClosing = true;
}

void QuarloAudioController::PlayKeyed(QuarloAudioGroupManager& group, const std::string& key,
                                      bool loop, ChannelName channelName) {
    // The lambda copies the key and channel name because the caller's string may be gone before
    // the load finishes. The group is held by plain pointer, so it must outlive the task; this
    // component owns it.
    QuarloAudioGroupManager* target = &group;
    engine::Forget(
        Run([target, key, loop, channelName]() { return target->Play(key, loop, channelName); }),
        "QuarloAudioController.Play");
}

void QuarloAudioController::PlaySound(const std::string& key, bool loop, ChannelName channelName) {
    PlayKeyed(Sound(), key, loop, std::move(channelName));
}

void QuarloAudioController::PlaySound(const Clip& clip, bool loop, ChannelName channelName) {
    Sound().Play(clip, loop, std::move(channelName));
}

void QuarloAudioController::PlayMusic(const std::string& key, bool loop, ChannelName channelName) {
    PlayKeyed(Music(), key, loop, std::move(channelName));
}

void QuarloAudioController::PlayMusic(const Clip& clip, bool loop, ChannelName channelName) {
    Music().Play(clip, loop, std::move(channelName));
}

engine::AudioSource* QuarloAudioController::GetSoundChannelByName(const std::string& name) {
    auto channel = Sound().GetChannelByName(name);
    return channel ? channel->Source() : nullptr;
}

engine::AudioSource* QuarloAudioController::GetMusicChannelByName(const std::string& name) {
    auto channel = Music().GetChannelByName(name);
    return channel ? channel->Source() : nullptr;
}

engine::AudioSource* QuarloAudioController::GetSoundChannelByClip(const std::string& clipName) {
    return Sound().GetChannelByClip(clipName);
}

engine::AudioSource* QuarloAudioController::GetSoundChannelByClip(const Clip& clip) {
    return Sound().GetChannelByClip(clip);
}

engine::AudioSource* QuarloAudioController::GetMusicChannelByClip(const std::string& clipName) {
    return Music().GetChannelByClip(clipName);
}

engine::AudioSource* QuarloAudioController::GetMusicChannelByClip(const Clip& clip) {
    return Music().GetChannelByClip(clip);
}

void QuarloAudioController::SetMuteSoundChannel(const std::string& name, bool isMuted) {
    Sound().SetMuteChannel(name, isMuted);
}

void QuarloAudioController::SetMuteMusicChannel(const std::string& name, bool isMuted) {
    Music().SetMuteChannel(name, isMuted);
}

void QuarloAudioController::SetMuteSoundClip(const std::string& clipName, bool isMuted) {
    Sound().SetMuteClip(clipName, isMuted);
}

void QuarloAudioController::SetMuteSoundClip(const Clip& clip, bool isMuted) {
    Sound().SetMuteClip(clip, isMuted);
}

void QuarloAudioController::SetMuteMusicClip(const std::string& clipName, bool isMuted) {
    Music().SetMuteClip(clipName, isMuted);
}

void QuarloAudioController::SetMuteMusicClip(const Clip& clip, bool isMuted) {
    Music().SetMuteClip(clip, isMuted);
}

void QuarloAudioController::SetPauseSoundChannel(const std::string& name, bool pause) {
    pause ? Sound().PauseChannel(name) : Sound().UnpauseChannel(name);
}

void QuarloAudioController::PauseMusicChannel(const std::string& name, bool pause) {
    pause ? Music().PauseChannel(name) : Music().UnpauseChannel(name);
}

void QuarloAudioController::SetPauseSoundClip(const std::string& clipName, bool pause) {
    // The two directions search different channels: pausing looks among those playing the clip,
    // unpausing among those paused on it.
    pause ? Sound().PauseClip(clipName) : Sound().UnpauseClip(clipName);
}

void QuarloAudioController::SetPauseSoundClip(const Clip& clip, bool pause) {
    pause ? Sound().PauseClip(clip) : Sound().UnpauseClip(clip);
}

void QuarloAudioController::PauseMusicClip(const std::string& clipName, bool pause) {
    pause ? Music().PauseClip(clipName) : Music().UnpauseClip(clipName);
}

void QuarloAudioController::PauseMusicClip(const Clip& clip, bool pause) {
    pause ? Music().PauseClip(clip) : Music().UnpauseClip(clip);
}

// Muting stops nothing; channels keep their clips and later plays start muted. The flag and the
// stored value are the inverse of the argument, so muting saves 0.
void QuarloAudioController::SetAllSoundsMute(bool isMuted) {
    Sound().SetMuteAll(isMuted);
    m_isSoundOn = !isMuted;
    engine::Prefs::Store().SetInt(SOUND_PREF_KEY, m_isSoundOn ? 1 : 0);
}

void QuarloAudioController::SetAllMusicsMute(bool isMuted) {
    Music().SetMuteAll(isMuted);
    m_isMusicOn = !isMuted;
    engine::Prefs::Store().SetInt(MUSIC_PREF_KEY, m_isMusicOn ? 1 : 0);
}

// Both switches are overwritten, so earlier differences are lost: with sound on and music off,
// muting and then unmuting everything leaves both on.
void QuarloAudioController::SetAllAudioMute(bool isMuted) {
    SetAllSoundsMute(isMuted);
    SetAllMusicsMute(isMuted);
}

void QuarloAudioController::StopAllAudio() {
    Sound().StopAll();
    Music().StopAll();
}
