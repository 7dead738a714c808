// The lava mission's opt-in counter: the authored test counter on a
// screen-space canvas, run by the opt-in handler on the engine's manual
// clock at the frame rates players have, its listeners in order, and what a
// player sees written as a snapshot.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "missions/model/OptInUpdateData.h"
#include "missions/views/IGetOptInUpdates.h"
#include "missions/views/MissionOptInHandler.h"
#include "missions/views/MissionOptInView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "missions/views/SmoothFixedIntervalsOptIn.h"
#include "support/UiTestHelpers.h"
#include "ui/UiFixture.h"

namespace mission_opt_in_tests {

// Keeps every value it is told, with the game time it was told at.
class Listener : public IGetOptInUpdates {
public:
    struct Heard {
        double time = 0;
        int32_t number = 0;
    };

    // The value is stored before the throw, so a failing listener still has a full record of what
    // it was told. The failure test relies on this twice.
    void OnOptInUpdate(OptInUpdateData* data) override {
        // The number is copied out, because the count goes on changing CurrentNumber in the data
        // it hands round.
        heard.push_back({engine::Time::Time(), data->CurrentNumber});
        if (fails)
            throw std::runtime_error("the listener fails");
    }
    bool IsValid() override { return true; }

    std::vector<int32_t> Numbers() const {
        std::vector<int32_t> numbers;
        for (const Heard& h : heard)
            numbers.push_back(h.number);
        return numbers;
    }

    bool fails = false;
    std::vector<Heard> heard;
};

// Places the authored counter, runs a handler over it on the manual clock, and compares what the
// listeners heard with what the counter's text shows.
class MissionOptInTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RegisterGoodsViewTypes(engine::Types::Global());
        RegisterMissionsViewTypes(engine::Types::Global());
        UseShippedAssets();
    }

    // The authored counter on the canvas, showing 0 of startingPlayers.
    MissionOptInView* PlaceCounter(int32_t startingPlayers) {
        // The counter is looked up by its path among the shipped assets, which SetUp has switched
        // on. A failure gives null after a non-fatal check, and the tests stop on that themselves.
        engine::GameObject* made =
            engine::Instantiate("Missions/TestOptInCounter", &ui.canvasObject->Transform());
        EXPECT_NE(made, nullptr);
        auto* view = made != nullptr ? made->GetComponent<MissionOptInView>() : nullptr;
        if (view != nullptr)
            view->Initialize(startingPlayers, 0);
        return view;
    }
    std::string Shown(const MissionOptInView& view) const { return view._countText->GetText(); }

    // Runs a count of target over duration at frames of dt; false when it
    // did not end within 10 s of game time.
    bool Count(MissionOptInHandler& handler, float duration, int32_t target,
               const std::vector<IGetOptInUpdates*>& subscribers, engine::Duration dt) {
        // The handler gets plain pointers, so the subscribers have to outlive the run; waiting
        // here for the end of the count sees to that for a caller's locals.
        handler.Initialize(duration, target, subscribers);
        // Taken just before the task starts, as the zero point for the times the listener records.
        startedAt = engine::Time::Time();
        const engine::Task<void> run = handler.DoOptInTask();
        return StepUntil([&] { return run.Completed(); }, engine::Seconds(10), dt);
    }

    double startedAt = 0;
};

// The count follows game time, so it lasts its duration whatever the frame
// rate, and every value reaches the view one tick after it was computed.
TEST_F(MissionOptInTest, ACountOfAHundredOverTwoSecondsLastsTwoSecondsAtAnyFrameRate) {
    struct Rate {
        const char* name;
        engine::Duration frame;
    };
    // 40 ms makes 50 frames in two seconds, and 16,666,667 ns is a sixtieth of a second, which
    // gives about 120.
    for (const Rate& rate :
         {Rate{"25 fps", engine::Milliseconds(40)}, Rate{"60 fps", engine::Duration(16'666'667)}}) {
        SCOPED_TRACE(rate.name);
        MissionOptInView* view = PlaceCounter(100);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(*view), "0/100");
        Listener listener;
        MissionOptInHandler handler;
        ASSERT_TRUE(Count(handler, 2.0f, 100, {view, &listener}, rate.frame));

        const std::vector<Listener::Heard>& heard = listener.heard;
        // Guards the fixed indexes below and leaves at least one value between the first two and
        // the last for the loop to check.
        ASSERT_GE(heard.size(), 4u);
        EXPECT_EQ(heard[0].number, 0) << "the starting value";
        EXPECT_EQ(heard[1].number, 0) << "the first tick shows the value before it";
        EXPECT_EQ(heard.back().number, 100);
        const double lasted = heard.back().time - startedAt;
        // The upper limit leaves 100 ms, room for two late frames of 40 ms, since values are told
        // a tick after they are computed.
        EXPECT_GE(lasted, 1.95);
        EXPECT_LE(lasted, 2.1);
        // Each tick shows what the share of the duration gave at the tick
        // before it, halves to the even number.
        for (size_t k = 2; k + 1 < heard.size(); ++k) {
            // Uses the time of the entry before. At 25 fps, an entry heard 0.52 s after the start
            // gives a share of 0.26, so the next one must carry 26. The loop starts at 2 because
            // the first two entries are both 0, and it stops before the last, which is checked
            // above.
            const auto share = static_cast<float>((heard[k - 1].time - startedAt) / 2.0);
            const double expected = std::nearbyint(100.0f * std::min(share, 1.0f));
            EXPECT_EQ(heard[k].number, static_cast<int32_t>(expected)) << k;
            EXPECT_GE(heard[k].number, heard[k - 1].number) << k;
        }
        EXPECT_EQ(Shown(*view), "100/100");
        // The next rate places a counter of its own, so this one goes first, with a frame in
        // between.
        engine::Destroy(&view->GameObject());
        Step();
    }
}

TEST_F(MissionOptInTest, AValueHalfwayBetweenTwoCountsGoesToTheEvenOne) {
    struct Case {
        int64_t start, target;
        float elapsed;
        int32_t expected;
    };
    // With a duration of 2 s, half of 5 is 2.5 and goes to 2, while half of 7 is 3.5 and goes to
    // 4. A quarter of the way from 10 to 20 is 12.5 and goes to 12. At 5 s the share is capped at
    // 1, so the count stays at 100.
    for (const Case& c : {Case{0, 5, 1.0f, 2}, Case{0, 7, 1.0f, 4}, Case{10, 20, 0.5f, 12},
                          Case{0, 100, 5.0f, 100}}) {
        SCOPED_TRACE(c.target);
        // Starts at -1, which none of the cases can compute, so hearing -1 proves that the telling
        // comes before the update.
        OptInUpdateData data(-1, static_cast<int32_t>(c.target), 0.0f, 2.0f);
        std::vector<int32_t> told;
        const IOptInStrategy::Notify notify = [&](OptInUpdateData& d) {
            told.push_back(d.CurrentNumber);
        };
        SmoothFixedIntervalsOptIn::InvokeActionAndUpdateNumber(c.start, c.target, data, notify,
                                                               c.elapsed);
        EXPECT_EQ(told, std::vector<int32_t>{-1}) << "told the value before the update";
        EXPECT_EQ(data.CurrentNumber, c.expected);
    }
}

TEST_F(MissionOptInTest, ACountOfNoDurationTellsZeroThenTheTarget) {
    Listener listener;
    MissionOptInHandler handler;
    // 1 is the smallest target that still counts; the test below shows 0 ending at once.
    ASSERT_TRUE(Count(handler, 0.0f, 1, {&listener}, kFrame));
    EXPECT_EQ(listener.Numbers(), (std::vector<int32_t>{0, 1}));
}

TEST_F(MissionOptInTest, ANegativeDurationOrATargetBelowOneEndsAtOnceAndLeavesTheCounter) {
    struct Case {
        float duration;
        int32_t target;
    };
    // One negative duration with a good target, then two bad targets with a good duration, so each
    // condition is tried by itself.
    for (const Case& c : {Case{-1.0f, 100}, Case{2.0f, 0}, Case{2.0f, -5}}) {
        SCOPED_TRACE(c.target);
        MissionOptInView* view = PlaceCounter(100);
        ASSERT_NE(view, nullptr);
        Listener listener;
        MissionOptInHandler handler;
        handler.Initialize(c.duration, c.target, {view, &listener});
        const engine::Task<void> run = handler.DoOptInTask();
        EXPECT_TRUE(run.Completed()) << "at once";
        // Five more frames, to show that no value arrives late from a task that has already
        // completed.
        StepFrames(5);
        EXPECT_TRUE(listener.heard.empty());
        EXPECT_EQ(Shown(*view), "0/100") << "as Initialize set it";
        engine::Destroy(&view->GameObject());
        Step();
    }
}

TEST_F(MissionOptInTest, AFailingListenerIsLoggedAndTheNextStillHearsEveryValue) {
    ExpectErrors({"Failed to notify mission opt-in subscriber: the listener fails"});
    Listener failing;
    failing.fails = true;
    Listener next;
    MissionOptInHandler handler;
    // The failing listener stands first, so an exception that got out of its call would keep the
    // value from the next one.
    ASSERT_TRUE(Count(handler, 0.5f, 10, {&failing, &next}, engine::Milliseconds(40)));
    EXPECT_EQ(next.Numbers(), failing.Numbers());
    EXPECT_EQ(next.Numbers().back(), 10);
    size_t logged = 0;
    for (const auto& line : Logs().Lines())
        logged += line.message.find(
                      "Failed to notify mission opt-in subscriber: the listener "
                      "fails") != std::string::npos;
    // The failing listener records before it throws, so its number of values is also the number of
    // throws, and each must have left a line.
    EXPECT_EQ(logged, failing.heard.size()) << "one line per value";
}

TEST_F(MissionOptInTest, ACounterDestroyedDuringTheCountIsSkipped) {
    MissionOptInView* view = PlaceCounter(100);
    ASSERT_NE(view, nullptr);
    Listener listener;
    MissionOptInHandler handler;
    handler.Initialize(1.0f, 100, {view, &listener});
    const engine::Task<void> run = handler.DoOptInTask();
    // Ten frames of 40 ms are 0.4 s of a one second count, so the counter goes away in mid-count.
    StepFrames(10, engine::Milliseconds(40));
    // Taken while the counter still exists; the reference turns false once its object is
    // destroyed, which the plain pointer could not show.
    const engine::Ref<MissionOptInView> counter(view);
    engine::Destroy(&view->GameObject());
    ASSERT_TRUE(
        StepUntil([&] { return run.Completed(); }, engine::Seconds(5), engine::Milliseconds(40)));
    EXPECT_FALSE(counter);
    EXPECT_EQ(listener.Numbers().back(), 100) << "the others hear the count to its end";
}

TEST_F(MissionOptInTest, TheCounterClimbingAsAPlayerSeesIt) {
    // Can be null; the test then leaves out the picture and still checks the text.
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    MakeImage(ui.canvasObject->Transform(), "Backdrop", engine::Rect{0, 0, 960, 540})
        .SetColor(engine::Color(0.02f, 0.03f, 0.07f, 1));
    MissionOptInView* view = PlaceCounter(100);
    ASSERT_NE(view, nullptr);
    MissionOptInHandler handler;
    handler.Initialize(2.0f, 100, {view});
    const engine::Task<void> run = handler.DoOptInTask();
    // 1.2 s of a 2 s count is about 60 of 100. The checks below ask just that the text has left 0
    // and not yet reached 100, so they don't hang on the exact frame.
    StepFor(engine::Seconds(1.2), engine::Milliseconds(40));
    const std::string shown = Shown(*view);
    EXPECT_NE(shown, "0/100");
    EXPECT_NE(shown, "100/100");
    if (renderer != nullptr) {
        Step(engine::Milliseconds(40));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "opt-in-counter.png"));
    }
    EXPECT_TRUE(StepUntil([&] { return run.Completed(); }, engine::Seconds(5)));
    EXPECT_EQ(Shown(*view), "100/100");
}

}  // namespace mission_opt_in_tests
