// The super cube balance widget from its shipped template: hidden while the
// feature is locked, the balance with separators, the timer of a timed super
// cube and its swap back to the balance, and the error view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoosterButtonFixture.h"
#include "engine/anim/Animator.h"
#include "gondel/lobby/boosters/GondelSuperCubeBalance.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

// Makes the widget from its template under the test canvas and reads which of its four elements
// show. The feature's lock is checked against the player's level. After that SetBalance drives the
// widget: a duration of 0 shows the balance, a positive one shows a countdown that gives way to
// the balance when it ends.
class GondelSuperCubeBalanceTest : public BoosterButtonFixture {
protected:
    GondelSuperCubeBalance& MakeBalance() {
        engine::GameObject* object = engine::Instantiate("GondelSuperCubeBalance", ui.rect);
        EXPECT_NE(object, nullptr);
        // The frame lets the new widget set itself up before a test reads it.
        Step();
        return *object->GetComponent<GondelSuperCubeBalance>();
    }
    // Counts a text under a hidden parent as hidden. This overload would hide the fixture's own
    // Shown, so the using line below brings those back for the icons.
    static bool Shown(const engine::Ref<engine::Text>& text) {
        return text && text->GameObject().ActiveInHierarchy();
    }
    using BoosterButtonFixture::Shown;
    // Timer, infinity icon, plus icon, balance: which show.
    static std::vector<bool> Elements(const GondelSuperCubeBalance& widget) {
        return {Shown(widget._timerText), Shown(widget._infinityIcon), Shown(widget._plusIcon),
                Shown(widget.balanceText)};
    }
};

}  // namespace

TEST_F(GondelSuperCubeBalanceTest, TheWidgetIsHiddenWhileTheFeatureIsLocked) {
    struct Case {
        const char* name;
        int32_t level;
        bool shown;
    };
    // Unlocks at level 5, so 4 and 5 lie on either side of the limit. A new widget is made for
    // each level.
    UnlockableFeaturesController::Instance().Init(
        UnlockableFeaturesController::Features{UnlockableFeatureModel("SuperCube", 5, true)});
    for (const Case& c :
         {Case{"below the unlock level", 4, false}, Case{"at the unlock level", 5, true}}) {
        SCOPED_TRACE(c.name);
        SetLevel(c.level);
        EXPECT_EQ(MakeBalance().GameObject().ActiveSelf(), c.shown);
    }
}

TEST_F(GondelSuperCubeBalanceTest, TheBalanceThenATimedSuperCubesCountdownAndBack) {
    GondelSuperCubeBalance& widget = MakeBalance();
    EXPECT_EQ(Elements(widget), (std::vector<bool>{false, false, true, true}));

    widget.SetBalance(1234567, 0);
    EXPECT_EQ(widget.balanceText->GetText(), "1,234,567");
    EXPECT_EQ(Elements(widget), (std::vector<bool>{false, false, true, true}));

    widget.SetBalance(3, 90);
    EXPECT_EQ(Elements(widget), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(widget._timerText->GetText(), "01:30");
    // 90 - 29.5 leaves 60.5 s, shown as 01:00: fractions are dropped.
    StepFor(engine::Seconds(29.5));
    EXPECT_EQ(widget._timerText->GetText(), "01:00");
    // Now 89.5 s have passed, so half a second is left and the timer must still show.
    StepFor(engine::Seconds(60), engine::Seconds(0.25));
    EXPECT_EQ(Elements(widget), (std::vector<bool>{true, true, false, false})) << "not yet";
    auto* animator = widget.GameObject().GetComponent<engine::Animator>();
    ASSERT_TRUE(StepUntil([&] { return Shown(widget.balanceText); }, engine::Seconds(1)));
    EXPECT_EQ(Elements(widget), (std::vector<bool>{false, false, true, true}));
    // The balance handed over together with the duration is kept and appears once the countdown
    // ends.
    EXPECT_EQ(widget.balanceText->GetText(), "3");
    // Depending on the frame, the trigger is still waiting or the animator has already taken it
    // and entered the state.
    EXPECT_TRUE(animator->GetTriggerSet("SwapToBalance") ||
                animator->GetCurrentStateInfo(0).IsName("SwapToBalance"));
}

TEST_F(GondelSuperCubeBalanceTest, ANewDurationReplacesTheRunningCountdown) {
    GondelSuperCubeBalance& widget = MakeBalance();
    widget.SetBalance(1, 10);
    StepFor(engine::Seconds(5));
    widget.SetBalance(1, 60);
    // 10.5 s after the first call its 10 s are over, while the second countdown has 60 - 5.5 =
    // 54.5 s left, shown as 00:54.
    StepFor(engine::Seconds(5.5));
    EXPECT_EQ(Elements(widget), (std::vector<bool>{true, true, false, false}))
        << "the first countdown's end does not swap back";
    EXPECT_EQ(widget._timerText->GetText(), "00:54");
}

TEST_F(GondelSuperCubeBalanceTest, TheErrorViewSaysSo) {
    GondelSuperCubeBalance& widget = MakeBalance();
    widget.SetErrorView();
    EXPECT_EQ(widget.balanceText->GetText(), "ERROR");
}
