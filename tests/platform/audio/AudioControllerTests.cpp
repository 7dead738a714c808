/*
 * Checks how the audio controller hands out a limited set of channels to clips, and how mute,
 * pause and stored switches act on them. Playback goes to a recording backend, so a test can ask
 * which clips were played or are still playing. Clips arrive either directly, playing at once, or
 * by asset key, in which case the test steps frames until the load has finished. Stored switches
 * must be written before the controller is first asked for, since it reads them when it is
 * created.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "support/EngineFixture.h"
#include "support/RecordingAudio.h"

namespace {

using namespace std::chrono_literals;
using Clip = QuarloAudioController::Clip;

class AudioControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto backend = std::make_unique<RecordingAudio>();
        // Taken before the move below: the audio system owns the backend from then on, and this
        // pointer only observes it.
        audio = backend.get();
        World().System<engine::AudioSystem>().SetBackend(std::move(backend));
        // Lowered so that debug messages are logged too. The level is set through a static
        // function and would carry over to other tests, so TearDown() puts it back to Info.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    }
    void TearDown() override {
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        EngineFixture::TearDown();
    }

    static Clip MakeClip(const std::string& name, engine::Duration length = 10s) {
        return std::make_shared<engine::AudioClip>(name, std::optional<engine::Duration>(length));
    }
    static std::shared_ptr<engine::AudioClip> NewClip(const std::string& name) {
        return std::make_shared<engine::AudioClip>(name, std::optional<engine::Duration>(10s));
    }
    QuarloAudioController& Service() {
        QuarloAudioController* service = QuarloAudioController::Instance();
        // EXPECT and not ASSERT, because a function that returns a value cannot use the latter.
        EXPECT_NE(service, nullptr);
        return *service;
    }
    std::vector<std::string> SoundChannelNames() {
        std::vector<std::string> names;
        for (const auto& channel : Service().Sound().Channels())
            names.push_back(channel->ChannelName());
        return names;
    }
    // Steps until the keyed play of clipName has reached the backend.
    bool StepUntilPlayed(const std::string& clipName) {
        // The string_view cast makes this a lookup by clip name. Polling is needed because a keyed
        // clip is loaded before it plays.
        return StepUntil([&] { return audio->IsPlaying(std::string_view(clipName)); }, 1s);
    }

    RecordingAudio* audio = nullptr;
};

}  // namespace

TEST_F(AudioControllerTest, AFreshInstallStartsWithSoundAndMusicOnAndStoresBoth) {
    QuarloAudioController* service = QO::C().Audio();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service, QuarloAudioController::Instance());
    EXPECT_EQ(service->GameObject().Name(), "QuarloAudioController");
    EXPECT_TRUE(service->IsSoundOn());
    EXPECT_TRUE(service->IsMusicOn());
    // The fallback -5 is neither on nor off, so a setting that was never written cannot pass for a
    // stored one.
    EXPECT_EQ(engine::Prefs::Store().GetInt("SoundStatus", -5), 1);
    EXPECT_EQ(engine::Prefs::Store().GetInt("MusicStatus", -5), 1);
    EXPECT_EQ(SoundChannelNames(), (std::vector<std::string>{"sfx_ch1"}));
    ASSERT_EQ(service->Music().Channels().size(), 1u);
    EXPECT_EQ(service->Music().Channels()[0]->ChannelName(), "bgm_ch1");
}

TEST_F(AudioControllerTest, StoredSwitchesOffStartTheirGroupsMuted) {
    // Has to come before the first Service() call, which creates the controller and reads the
    // switches.
    engine::Prefs::Store().SetInt("MusicStatus", 0);
    QuarloAudioController& service = Service();
    EXPECT_TRUE(service.IsSoundOn());
    EXPECT_FALSE(service.IsMusicOn());
    service.PlayMusic(MakeClip("theme"), true);
    EXPECT_TRUE(service.GetMusicChannelByClip("theme")->Mute());
    // Start-up leaves a stored 0 alone; the default of 1 is written only when nothing is there.
    EXPECT_EQ(engine::Prefs::Store().GetInt("MusicStatus", -5), 0);
}

TEST_F(AudioControllerTest, ASixthOverlappingSoundTakesOverTheEarliestChannel) {
    QuarloAudioController& service = Service();
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        service.PlaySound(MakeClip(name));
        // A frame between the plays gives each sound its own start time, so "a" is clearly the
        // earliest.
        Step();
    }
    EXPECT_EQ(SoundChannelNames(),
              (std::vector<std::string>{"sfx_ch1", "sfx_ch2", "sfx_ch3", "sfx_ch4", "sfx_ch5"}));
    engine::AudioSource* first = service.GetSoundChannelByName("sfx_ch1");
    ASSERT_EQ(service.GetSoundChannelByClip("a"), first);

    // All five channels are busy and no sixth is made. The sound that started first gives way: "f"
    // takes sfx_ch1 from "a", while "b" to "e" play on.
    service.PlaySound(MakeClip("f"));

    EXPECT_EQ(service.Sound().Channels().size(), 5u);
    EXPECT_EQ(service.GetSoundChannelByClip("f"), first);
    EXPECT_EQ(service.GetSoundChannelByClip("a"), nullptr);
    EXPECT_FALSE(audio->IsPlaying(std::string_view("a")));
    for (const char* name : {"b", "c", "d", "e"})
        EXPECT_TRUE(audio->IsPlaying(std::string_view(name))) << name;
}

TEST_F(AudioControllerTest, APausedChannelIsKeptForItsClipAndUnpausedByClip) {
    QuarloAudioController& service = Service();
    service.PlaySound(MakeClip("loop_a"), true);
    engine::AudioSource* pausedSource = service.GetSoundChannelByName("sfx_ch1");
    service.SetPauseSoundClip("loop_a", true);
    EXPECT_TRUE(pausedSource->IsPaused());

    // Nothing is playing at this point, yet the paused channel is not free: "b" gets a new
    // channel, so that "loop_a" can resume later.
    service.PlaySound(MakeClip("b"));
    EXPECT_EQ(service.GetSoundChannelByClip("b"), service.GetSoundChannelByName("sfx_ch2"));

    service.SetPauseSoundClip("loop_a", false);
    EXPECT_TRUE(pausedSource->IsPlaying());
    EXPECT_EQ(service.GetSoundChannelByClip("loop_a"), pausedSource);

    // By channel name, too.
    service.SetPauseSoundChannel("sfx_ch1", true);
    EXPECT_TRUE(pausedSource->IsPaused());
    service.SetPauseSoundChannel("sfx_ch1", false);
    EXPECT_TRUE(pausedSource->IsPlaying());
}

TEST_F(AudioControllerTest, WhenEveryChannelIsBusyTheEarliestMayBeAPausedOne) {
    QuarloAudioController& service = Service();
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        service.PlaySound(MakeClip(name), true);
        Step();
    }
    // Being paused protects a channel only while another can be found or added. With five in use,
    // "a" is the earliest and loses its channel although it is paused.
    service.SetPauseSoundClip("a", true);
    service.PlaySound(MakeClip("f"));
    EXPECT_EQ(service.GetSoundChannelByClip("f"), service.GetSoundChannelByName("sfx_ch1"));
}

TEST_F(AudioControllerTest, AChannelMutedByNameGetsTheGroupStateWithItsNextClip) {
    QuarloAudioController& service = Service();
    service.PlaySound(MakeClip("a"));
    // Mutes this one source and leaves the group's own state unmuted.
    service.SetMuteSoundChannel("sfx_ch1", true);
    engine::AudioSource* source = service.GetSoundChannelByName("sfx_ch1");
    EXPECT_TRUE(source->Mute());

    // Frees the channel so that "b" lands on the same source, which then takes the group state
    // again and loses its own mute.
    service.StopSoundClip("a");
    service.PlaySound(MakeClip("b"));

    EXPECT_EQ(service.GetSoundChannelByClip("b"), source);
    EXPECT_FALSE(source->Mute());
}

TEST_F(AudioControllerTest, SoundOffStartsNewSoundsMutedAndSoundOnUnmutesAndStores) {
    QuarloAudioController& service = Service();
    service.PlaySound(MakeClip("a"), true);
    service.SetAllSoundsMute(true);
    EXPECT_FALSE(service.IsSoundOn());
    EXPECT_EQ(engine::Prefs::Store().GetInt("SoundStatus", -5), 0);

    // Started while the group is off, so its channel must be muted from the beginning; the music
    // group stays untouched.
    service.PlaySound(MakeClip("b"), true);
    EXPECT_TRUE(service.GetSoundChannelByClip("b")->Mute());
    EXPECT_FALSE(service.GetMusicChannelByName("bgm_ch1")->Mute());

    service.SetAllSoundsMute(false);
    // Covers both the sound that was playing when the switch went off and the one started while it
    // was off.
    for (const auto& channel : service.Sound().Channels())
        EXPECT_FALSE(channel->Source()->Mute()) << channel->ChannelName();
    EXPECT_TRUE(service.IsSoundOn());
    EXPECT_EQ(engine::Prefs::Store().GetInt("SoundStatus", -5), 1);

    service.SetAllAudioMute(true);
    EXPECT_EQ(engine::Prefs::Store().GetInt("SoundStatus", -5), 0);
    EXPECT_EQ(engine::Prefs::Store().GetInt("MusicStatus", -5), 0);
}

TEST_F(AudioControllerTest, ChannelLimits) {
    ExpectErrors({"cannot have a channel limit lower than 1"});
    struct Case {
        int32_t newLimit;
        int32_t limitAfter;
        std::vector<std::string> channelsAfter;
        bool error;
    };
    // Each case starts with five channels. Limits below 1 are refused and change nothing; a lower
    // valid limit removes channels from the end, so 2 keeps sfx_ch1 and sfx_ch2.
    const std::vector<Case> cases = {
        {0, 5, {"sfx_ch1", "sfx_ch2", "sfx_ch3", "sfx_ch4", "sfx_ch5"}, true},
        {-3, 5, {"sfx_ch1", "sfx_ch2", "sfx_ch3", "sfx_ch4", "sfx_ch5"}, true},
        {5, 5, {"sfx_ch1", "sfx_ch2", "sfx_ch3", "sfx_ch4", "sfx_ch5"}, false},
        {2, 2, {"sfx_ch1", "sfx_ch2"}, false},
        {1, 1, {"sfx_ch1"}, false},
    };
    for (const Case& c : cases) {
        QuarloAudioController& service = Service();
        // Undoes the limit of the previous case: the last one would otherwise start with a limit
        // of 2 and never reach five channels.
        service.SetSoundChannelLimit(5);
        for (int i = 0; i < 5; ++i)
            service.PlaySound(MakeClip("s" + std::to_string(i)));
        ASSERT_EQ(service.Sound().Channels().size(), 5u);
        // An error logged by an earlier case would otherwise count for this one.
        Logs().Clear();

        service.SetSoundChannelLimit(c.newLimit);

        EXPECT_EQ(service.Sound().ChannelLimit(), c.limitAfter) << c.newLimit;
        EXPECT_EQ(SoundChannelNames(), c.channelsAfter) << c.newLimit;
        EXPECT_EQ(Logs().Contains("Quarlo Audio Manager cannot have a channel limit lower than 1."),
                  c.error)
            << c.newLimit;
        // Stops the ten-second clips so that the next case does not begin with busy channels.
        service.StopAllAudio();
        Step();
    }
    // A removed channel's source is destroyed with it.
    EXPECT_EQ(Service().GameObject().GetComponents<engine::AudioSource>().size(), 2u);
}

TEST_F(AudioControllerTest, AKeyedPlayLoadsItsClipAndKeepsItsChannelOutOfTheSearchMeanwhile) {
    ASSERT_TRUE(engine::Assets::Register("sfx_deal", NewClip("sfx_deal")));
    QuarloAudioController& service = Service();

    service.PlaySound("sfx_deal");
    // The keyed sound has claimed sfx_ch1 but is still loading. If that channel counted as free,
    // this clip would take it and the two would collide when the load finishes.
    service.PlaySound(MakeClip("direct"));
    EXPECT_EQ(service.GetSoundChannelByClip("direct"), service.GetSoundChannelByName("sfx_ch2"));

    ASSERT_TRUE(StepUntilPlayed("sfx_deal"));
    EXPECT_EQ(service.GetSoundChannelByClip("sfx_deal"), service.GetSoundChannelByName("sfx_ch1"));
    // The channel holds exactly one reference to the clip it loaded.
    EXPECT_EQ(World().System<engine::AssetCatalog>().ReferenceCount("sfx_deal"), 1);
}

TEST_F(AudioControllerTest, AnUnknownKeyPlaysNothing) {
    QuarloAudioController& service = Service();
    service.PlaySound("sfx_missing");
    StepFrames(5);
    EXPECT_TRUE(audio->PlayedClips().empty());
    EXPECT_TRUE(Logs().Contains("sfx_missing"));
    // The loading mark must be cleared on failure as well; left set, it would keep the channel out
    // of the search for good.
    EXPECT_FALSE(service.Sound().Channels()[0]->LoadingAudio);
}

TEST_F(AudioControllerTest, AFailingKeyedLoadLeavesTheChannelUsable) {
    // The key exists but leads to a text asset, so this load fails on the type and not on a
    // missing key.
    ASSERT_TRUE(engine::Assets::Register<engine::TextAsset>(
        "not_a_clip", std::make_shared<engine::TextAsset>(std::vector<uint8_t>{'x'})));
    ASSERT_TRUE(engine::Assets::Register("sfx_ok", NewClip("sfx_ok")));
    QuarloAudioController& service = Service();

    service.PlaySound("not_a_clip", false, std::string("sfx_ch1"));
    StepFrames(5);
    EXPECT_TRUE(audio->PlayedClips().empty());
    EXPECT_FALSE(service.Sound().Channels()[0]->LoadingAudio);

    // Names no channel, so getting sfx_ch1 again proves that the failed load gave it back.
    service.PlaySound("sfx_ok");
    ASSERT_TRUE(StepUntilPlayed("sfx_ok"));
    EXPECT_EQ(service.GetSoundChannelByClip("sfx_ok"), service.GetSoundChannelByName("sfx_ch1"));
}

TEST_F(AudioControllerTest, AKeyedClipIsReleasedWhenItsChannelNextPlaysAKeyedClip) {
    ASSERT_TRUE(engine::Assets::Register("bgm_lobby", NewClip("bgm_lobby")));
    ASSERT_TRUE(engine::Assets::Register("bgm_table", NewClip("bgm_table")));
    auto& catalog = World().System<engine::AssetCatalog>();
    QuarloAudioController& service = Service();

    service.PlayMusic("bgm_lobby", true, std::string("bgm_ch1"));
    ASSERT_TRUE(StepUntilPlayed("bgm_lobby"));
    EXPECT_EQ(catalog.ReferenceCount("bgm_lobby"), 1);

    // Names the same channel again, so the second clip replaces the first. Only then is the
    // reference to "bgm_lobby" released, and its count falls from 1 to 0.
    service.PlayMusic("bgm_table", true, std::string("bgm_ch1"));
    ASSERT_TRUE(StepUntilPlayed("bgm_table"));
    EXPECT_EQ(catalog.ReferenceCount("bgm_lobby"), 0);
    EXPECT_EQ(catalog.ReferenceCount("bgm_table"), 1);
    EXPECT_FALSE(audio->IsPlaying(std::string_view("bgm_lobby")));
}

TEST_F(AudioControllerTest, LookupsThatFindNothingLogAndChangeNothing) {
    ExpectErrors({"Could not find channel"});
    QuarloAudioController& service = Service();
    service.SetMuteSoundChannel("sfx_ch9", true);
    service.StopMusicChannel("bgm_ch9");
    service.SetPauseSoundClip("nothing", true);
    // An empty Clip is a null pointer and selects the overload that takes a clip and not a name.
    service.StopSoundClip(Clip{});
    service.PlaySound(Clip{});
    EXPECT_TRUE(Logs().Contains("Could not find channel sfx_ch9 to set mute state."));
    EXPECT_TRUE(Logs().Contains("Could not find channel bgm_ch9 to stop"));
    EXPECT_TRUE(Logs().Contains("Could not find channel playing nothing to pause"));
    EXPECT_TRUE(Logs().Contains("Cannot stop audio using null clip."));
    EXPECT_TRUE(Logs().Contains("Cannot play audio using null clip."));
    EXPECT_TRUE(audio->PlayedClips().empty());
}

TEST_F(AudioControllerTest, NoServiceIsMadeOnceTheApplicationIsQuitting) {
    // Created before shutdown on purpose: even an existing controller is no longer handed out once
    // the application is quitting, so callers must expect null.
    QuarloAudioController* before = QuarloAudioController::Instance();
    ASSERT_NE(before, nullptr);
    Loop().Shutdown();
    EXPECT_TRUE(engine::Application::IsQuitting());
    EXPECT_EQ(QuarloAudioController::Instance(), nullptr);
    EXPECT_EQ(QO::C().Audio(), nullptr);
}
