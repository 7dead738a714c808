/*
 * Tests when an audio source counts as playing and which calls it passes to its backend. The
 * fixture installs a recording backend and one source with a clip of 100 ms, then moves the world
 * on frame by frame. The source keeps its own time, so the tests compare its answer with the
 * recording's and also with the silent backend. Playing, pausing and stopping act at once, while
 * destruction needs a Step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"
#include "support/RecordingAudio.h"

using namespace engine;

namespace {

class AudioSourceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto audio = std::make_unique<RecordingAudio>();
        // Taken before the move, because the audio system owns the backend afterwards.
        m_audio = audio.get();
        World().System<AudioSystem>().SetBackend(std::move(audio));
        m_object = GameObject::Create("Popup");
        m_source = &m_object->AddComponent<AudioSource>();
        m_source->SetClip(Clip("OpenPopup", Milliseconds(100)));
        // This Step makes the frame number 1, the frame that the first recorded Play is expected
        // to carry.
        Step();
    }

    static std::shared_ptr<const AudioClip> Clip(const char* name, Duration length) {
        return std::make_shared<AudioClip>(name, length);
    }

    // None of these pointers owns its object: the audio system holds the backend and the scene
    // side holds the object and its source.
    RecordingAudio* m_audio = nullptr;
    GameObject* m_object = nullptr;
    AudioSource* m_source = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, IsPlayingOverTheLengthWithLoopsPausesAndTimeScale) {
    struct Case {
        const char* name;
        bool loop;
        double timeScale;
        int pauseAfter;        // frames after Play, or -1
        int unpauseAfter;      // frames after Play, or -1
        int lastPlayingFrame;  // within 30 frames after Play; 30 = still playing
    };
    // 100 ms is 6 frames of 16.67 ms: playing after 5 frames, done after 6.
    const Case cases[] = {
        {"OnceStopsAtItsLength", false, 1.0, -1, -1, 5},
        {"UnscaledTimeIgnoresTimeScale", false, 0.0, -1, -1, 5},
        {"LoopKeepsPlaying", true, 1.0, -1, -1, 30},
        {"PausedTimeDoesNotCount", false, 1.0, 2, 12, 15},
        {"PausedForGood", false, 1.0, 2, -1, 1},
    };
    // While paused the clip's time stands still: a pause after frame 2 and a resume after frame 12
    // add 10 frames, so the last playing frame moves from 5 to 15.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetTimeScale(c.timeScale);
        m_source->SetLoop(c.loop);
        m_source->Play();
        EXPECT_TRUE(m_source->IsPlaying());
        int lastPlaying = 0;
        for (int frame = 1; frame <= 30; ++frame) {
            Step();
            // The pause comes after the Step but before lastPlaying is updated, so a pause after
            // frame 2 leaves 1 as the last playing frame.
            if (frame == c.pauseAfter) {
                m_source->Pause();
                EXPECT_FALSE(m_source->IsPlaying()) << "false while paused";
                EXPECT_TRUE(m_source->IsPaused());
            }
            if (frame == c.unpauseAfter)
                m_source->UnPause();
            if (m_source->IsPlaying())
                lastPlaying = frame;
            // Checked on every frame, so a difference of a single frame between source and
            // recording shows up.
            EXPECT_EQ(m_audio->IsPlaying(m_source->InstanceId()), m_source->IsPlaying())
                << "the recording follows the same rule, frame " << frame;
        }
        EXPECT_EQ(lastPlaying, c.lastPlayingFrame);
        // The source is shared by all cases, so it is stopped before the next one sets its loop
        // flag and time scale.
        m_source->Stop();
        EXPECT_FALSE(m_source->IsPlaying());
    }
}

TEST_F(AudioSourceTest, TimeRunsWithinTheClipAndHoldsWhilePaused) {
    m_source->SetLoop(true);
    m_source->Play();
    StepFrames(9);  // 150 ms into a 100 ms loop
    // 150 ms wraps around the 100 ms length and leaves 50 ms, or 0.05 s.
    EXPECT_NEAR(m_source->Time(), 0.05f, 1e-4);
    m_source->Pause();
    StepFrames(5);
    EXPECT_NEAR(m_source->Time(), 0.05f, 1e-4);
    m_source->UnPause();
    // Two frames after the resume add about 33 ms to the held 50 ms; the 5 paused frames add
    // nothing.
    StepFrames(2);
    EXPECT_NEAR(m_source->Time(), 0.05f + 2 * 0.0166667f, 1e-4);
    m_source->Stop();
    EXPECT_FLOAT_EQ(m_source->Time(), 0);
}

TEST_F(AudioSourceTest, AMutedSourceStillPlaysAndPlayRestarts) {
    m_source->SetMute(true);
    m_source->Play();
    StepFrames(4);
    EXPECT_TRUE(m_source->IsPlaying());
    // Without the restart, 4 + 4 = 8 frames would be past the 6 that the clip lasts. Counted from
    // this call, the source still plays after 4 frames and ends after 6.
    m_source->Play();  // from 0 again
    StepFrames(4);
    EXPECT_TRUE(m_source->IsPlaying());
    StepFrames(2);
    EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(AudioSourceTest, RecordsEveryCallWithFrameObjectAndClip) {
    AudioSource& music = m_object->AddComponent<AudioSource>();  // several per object
    music.SetClip(Clip("Theme", Seconds(30)));
    music.SetLoop(true);
    m_source->Play();
    music.Play();
    Step();
    // The value lies below the range on purpose; the recorded event carries 0.
    music.SetVolume(-2);
    music.Pause();
    music.UnPause();
    // Only one frame has passed since Play, so the clip is still sounding and the Stop is a real
    // one.
    m_source->Stop();

    using Op = RecordingAudio::Op;
    const auto& events = m_audio->Events();
    // Two Plays, then Volume, Pause, UnPause and Stop. Setting the clip and the loop flag before
    // Play records nothing.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].op, Op::Play);
    EXPECT_EQ(events[0].clip, "OpenPopup");
    EXPECT_EQ(events[0].object, "Popup");
    EXPECT_EQ(events[0].frame, 1);
    EXPECT_EQ(events[0].sourceId, m_source->InstanceId());
    EXPECT_FALSE(events[0].loop);
    EXPECT_EQ(events[1].clip, "Theme");
    EXPECT_TRUE(events[1].loop);
    EXPECT_EQ(events[2].op, Op::Volume);
    EXPECT_FLOAT_EQ(events[2].volume, 0) << "volume is clamped to 0..1";
    EXPECT_EQ(events[2].frame, 2);
    EXPECT_EQ(events[3].op, Op::Pause);
    EXPECT_EQ(events[4].op, Op::UnPause);
    EXPECT_EQ(events[5].op, Op::Stop);
    EXPECT_EQ(events[5].clip, "OpenPopup");
    // Two frames have passed: the one in SetUp and the one in this test.
    EXPECT_DOUBLE_EQ(events[5].unscaledTime, ToSeconds(2 * kFrame));

    // The matchers look at the history, so a clip that has stopped still counts as played; the
    // IsPlaying calls below ask about the present state.
    EXPECT_THAT(*m_audio, Played("OpenPopup"));
    EXPECT_THAT(*m_audio, ::testing::Not(Played("Close")));
    EXPECT_THAT(*m_audio, PlayedInOrder({"OpenPopup", "Theme"}));
    EXPECT_THAT(*m_audio, ::testing::Not(PlayedInOrder({"Theme", "OpenPopup"})));
    EXPECT_TRUE(m_audio->IsPlaying("Theme"));
    EXPECT_FALSE(m_audio->IsPlaying("OpenPopup"));
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheVoice) {
    m_source->SetLoop(true);
    m_source->Play();
    m_source->SetEnabled(false);
    EXPECT_FALSE(m_source->IsPlaying());
    EXPECT_EQ(m_audio->Events().back().op, RecordingAudio::Op::Stop);
    // The source is started again so that the destroy case also begins with a sounding voice.
    m_source->SetEnabled(true);
    m_source->Play();
    Destroy(m_object);
    Step();
    // After the Step the source is gone, so only the recording is asked.
    EXPECT_EQ(m_audio->Events().back().op, RecordingAudio::Op::Stop);
    EXPECT_FALSE(m_audio->IsPlaying("OpenPopup"));
}

TEST_F(AudioSourceTest, PlayWithoutAClipWarnsAndPlaysNothing) {
    // A second source on the same object, as the fixture's own source already has a clip.
    AudioSource& empty = m_object->AddComponent<AudioSource>();
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_TRUE(m_audio->Events().empty());
    EXPECT_TRUE(Logs().Contains("AudioSource on 'Popup' has no clip to play"));
}

TEST_F(AudioSourceTest, AClipWithoutALengthLastsOneSecond) {
    // The length is optional; without one the clip falls back to one second and says so in the
    // log, while a given length is kept as it is.
    AudioClip clip("win", std::nullopt);
    EXPECT_EQ(clip.Name(), "win");
    EXPECT_EQ(clip.Length(), Seconds(1));
    EXPECT_TRUE(Logs().Contains("Audio clip 'win' has no length; using 1 s"));
    EXPECT_EQ(AudioClip("lose", Milliseconds(1200)).Length(), Milliseconds(1200));
}

TEST_F(AudioSourceTest, TheSilentBackendKeepsTheSameTiming) {
    World().System<AudioSystem>().SetBackend(nullptr);
    // The system owned the recording, so the pointer must not be used after the backend was
    // replaced.
    m_audio = nullptr;
    m_source->Play();
    StepFrames(5);
    EXPECT_TRUE(m_source->IsPlaying());
    Step();
    EXPECT_FALSE(m_source->IsPlaying());
}
