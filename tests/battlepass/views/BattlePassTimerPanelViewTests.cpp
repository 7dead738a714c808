// The shipped timer panel on the manual clock, with a set UTC and local
// time: its two text forms, its end, real time against game time, an end
// after 2038, its destruction mid-count, its tap; and a snapshot.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "BattlePassViewsFixture.h"
#include "battlepass/views/BattlePassTimerPanelView.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Destroy.h"
#include "engine/core/Time.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tasks/Forget.h"
#include "support/PointerInjector.h"

namespace {

using std::chrono::hours;
using std::chrono::seconds;
constexpr engine::Duration kSecond = engine::Seconds(1);
// 2030-06-01 00:00:00 UTC.
constexpr int64_t kNow = 1906502400;

class BattlePassTimerPanelViewTest : public BattlePassViewsFixture {
protected:
    void SetUp() override {
        BattlePassViewsFixture::SetUp();
        // The controller is told of the end; nothing here asks the server.
        QuarloBattlePassController::Initialize(&general, &popups, &ims, &sounds, &containers,
                                               &comms, nullptr, &haptics, false, peer.BaseUrl(),
                                               std::nullopt);
        SetNow(kNow);
        Clock().SetUtcOffset(hours(2));
    }
    void SetNow(int64_t unixSeconds) {
        Clock().SetUtc(std::chrono::system_clock::time_point(seconds(unixSeconds)));
    }
    // A panel counting to `end` (Unix seconds), initialised as its holders
    // do; its refresh runs in the next frame, which takes no time here.
    BattlePassTimerPanelView& PlaceTimer(int64_t end, engine::Vector3 at = {}) {
        Model().EndDate = end;
        root = Place("BattlePass/TimerPanel");
        root->Transform().SetLocalPosition(at);
        timer = root->GetComponent<BattlePassTimerPanelView>();
        engine::Forget(timer->Init(), "test.Init");
        Step(engine::Duration::zero());
        return *timer;
    }
    std::string Text() { return TextOf(root, "Active/Time"); }
    bool EndedShown() { return ShownAt(root, "Ended"); }

    engine::GameObject* root = nullptr;
    BattlePassTimerPanelView* timer = nullptr;
};

TEST_F(BattlePassTimerPanelViewTest, MinutesAboveOneMinuteThenTheClockThenTheEndOnce) {
    PlaceTimer(kNow + 90);
    EXPECT_EQ(timer->EndTime(), kNow + 90);
    EXPECT_EQ(Text(), "1m");
    EXPECT_TRUE(timer->IsCountingDown());
    EXPECT_FALSE(EndedShown());

    StepFrames(29, kSecond);
    EXPECT_EQ(Text(), "1m") << "61 s left";
    Step(kSecond);
    EXPECT_EQ(Text(), "01:00");
    StepFrames(59, kSecond);
    EXPECT_EQ(Text(), "00:01");
    Step(kSecond);
    EXPECT_EQ(Text(), "00:00") << "none left is not below none";
    EXPECT_FALSE(EndedShown());
    EXPECT_FALSE(Model().ClientTimerEnded);

    Step(kSecond);
    EXPECT_TRUE(EndedShown());
    EXPECT_TRUE(ShownAt(root, "Active")) << "the running look is left to the template";
    EXPECT_TRUE(Model().ClientTimerEnded) << "the controller was told";
    EXPECT_FALSE(timer->IsCountingDown());
    Model().ClientTimerEnded = false;
    StepFrames(5, kSecond);
    EXPECT_FALSE(Model().ClientTimerEnded) << "told once";
    EXPECT_EQ(Text(), "00:00");
}

TEST_F(BattlePassTimerPanelViewTest, AnEndAlreadyPastShowsTheEndedLookWithoutTellingTheController) {
    PlaceTimer(kNow - 5);
    EXPECT_TRUE(EndedShown());
    EXPECT_FALSE(timer->IsCountingDown());
    EXPECT_EQ(Text(), "");
    StepFrames(3, kSecond);
    EXPECT_FALSE(Model().ClientTimerEnded);

    // A plan without an end leaves a fresh panel as it is.
    PlaceTimer(0);
    EXPECT_FALSE(EndedShown());
    EXPECT_FALSE(timer->IsCountingDown());
}

TEST_F(BattlePassTimerPanelViewTest, RealTimeDrivesTheCountWhateverTheTimeScale) {
    engine::Time::SetTimeScale(0);
    PlaceTimer(kNow + 120);
    EXPECT_EQ(Text(), "2m");
    StepFrames(61, kSecond);
    EXPECT_EQ(Text(), "00:59") << "game time stands still, the count does not";
    // A hitch of 3 s in one frame: all of it is taken off.
    Step(engine::Seconds(3));
    EXPECT_EQ(Text(), "00:56");
    // Frames shorter than the second add up to it.
    StepFor(kSecond, engine::Seconds(0.25));
    EXPECT_EQ(Text(), "00:55");
    engine::Time::SetTimeScale(1);
}

TEST_F(BattlePassTimerPanelViewTest, AnEndAfter2038CountsDown) {
    // 2040-01-01 00:00:00 UTC: past the signed 32-bit seconds.
    constexpr int64_t k2040 = 2208988800;
    SetNow(k2040);
    PlaceTimer(k2040 + 2 * 24 * 3600 + 5 * 3600 + 30);
    EXPECT_FALSE(EndedShown());
    EXPECT_EQ(Text(), "2d 5h");
    StepFrames(3, kSecond);
    EXPECT_TRUE(timer->IsCountingDown());
    EXPECT_FALSE(Model().ClientTimerEnded);
}

TEST_F(BattlePassTimerPanelViewTest, ADestroyedPanelIsNeverTouchedAgain) {
    PlaceTimer(kNow + 3);
    EXPECT_EQ(Text(), "00:03");
    engine::Destroy(root);
    Step(engine::Seconds(0.5));
    StepFrames(6, kSecond);
    EXPECT_FALSE(Model().ClientTimerEnded) << "its countdown stopped with it";
}

TEST_F(BattlePassTimerPanelViewTest, ATapPlaysTheWeakPresetAndTheFalseClickClip) {
    PlaceTimer(kNow + 600);
    PointerInjector finger{[this] { Step(); }};
    finger.Click(*root);
    ASSERT_EQ(haptics.presets.size(), 1u);
    EXPECT_FLOAT_EQ(haptics.presets[0].amplitude, 0.156f);
    EXPECT_FLOAT_EQ(haptics.presets[0].frequency, 0.156f);
    EXPECT_FLOAT_EQ(haptics.presets[0].duration, 0.04f);
    EXPECT_TRUE(sounds.played.empty()) << "no clip set";

    timer->_audioClipFalseClick = std::make_shared<engine::AudioClip>("FalseClick", kSecond);
    finger.Click(*root);
    EXPECT_EQ(haptics.presets.size(), 2u);
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].clip, timer->_audioClipFalseClick);
    EXPECT_FALSE(sounds.played[0].loop);
}

// For a look: build/bp-timer-panel.png, a panel with 90 s left ("1m") above
// one with 60 s left ("01:00") and one whose plan ended.
TEST_F(BattlePassTimerPanelViewTest, Snapshot) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    PlaceTimer(kNow + 90, {0, 150, 0});
    EXPECT_EQ(Text(), "1m");
    PlaceTimer(kNow + 60, {0, 0, 0});
    EXPECT_EQ(Text(), "01:00");
    PlaceTimer(kNow - 1, {0, -150, 0});
    Step();
    EXPECT_TRUE(renderer->Snapshot(SnapshotPath("bp-timer-panel.png")));
}

}  // namespace
