// The booster tutorial over the shipped darkening screen: the darkening with
// the bar lifted to the front canvas, the end by a tap or after 10 s, and
// the tutorial destroyed while it counts down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoosterBarFixture.h"
#include "gondel/lobby/boosters/DarkeningBackground.h"

namespace {

class BoosterTutorialTest : public BoosterBarFixture {
protected:
    // The tutorial made and started by a full redraw; the countdown starts.
    void StartTutorial() {
        presenter->FtueRequested(Tutorial());
        Step();
        ASSERT_NE(view->FtueView(), nullptr);
        presenter->NewBoosterDataArrived(
            std::make_shared<BoosterBarStatusCommandDTO>(Status(1, 4, 4, "LD4")));
        StepFrames(2);
    }
    engine::Transform* Lifted() const { return view->_boostersContainer.Get(); }
    DarkeningBackground* Screen() {
        return front.canvasObject->GetComponentInChildren<DarkeningBackground>(
            engine::IncludeInactive::Yes);
    }
    bool ScreenIn(const char* state) {
        DarkeningBackground* screen = Screen();
        return screen != nullptr && screen->_animator->GetCurrentStateInfo(0).IsName(state);
    }
};

}  // namespace

TEST_F(BoosterTutorialTest, TheTutorialDarkensTheTableAndLiftsTheBarAboveIt) {
    ASSERT_NO_FATAL_FAILURE(StartTutorial());
    EXPECT_TRUE(darkening->IsDarkeningObject());
    EXPECT_EQ(Lifted()->Parent(), &front.canvas->Transform());
    EXPECT_TRUE(ScreenIn("Darkened"));
    EXPECT_TRUE(FtueIn("Shown"));
    EXPECT_TRUE(view->FtueView()->_animator->GameObject().ActiveInHierarchy());
}

TEST_F(BoosterTutorialTest, ATapOrTenSecondsAdvanceTheTutorialOnceAndEndTheDarkening) {
    struct Case {
        const char* name;
        bool tap;
        double endsAt;
    };
    for (const Case& c : {Case{"a tap 3 s in", true, 3.0}, Case{"no tap", false, 10.0}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(MakeBar());
        ASSERT_NO_FATAL_FAILURE(StartTutorial());
        EXPECT_EQ(Lifted()->Parent(), &front.canvas->Transform());
        StepFor(engine::Seconds(c.endsAt - 0.5));
        EXPECT_TRUE(FtueIn("Shown"));
        EXPECT_TRUE(darkening->IsDarkeningObject());
        StepFor(engine::Seconds(0.4));
        EXPECT_TRUE(FtueIn("Shown"));
        if (c.tap)
            view->FtueView()->CloseFtue();
        StepFor(engine::Seconds(0.2));
        EXPECT_TRUE(FtueIn("Done"));
        EXPECT_FALSE(darkening->IsDarkeningObject());
        EXPECT_TRUE(ScreenIn("Cleared"));
        // Back under the bar.
        EXPECT_EQ(Lifted()->Parent(), ui.rect);
        // Nothing more from the countdown: a further trigger would stay set.
        StepFor(engine::Seconds(11));
        EXPECT_FALSE(FtueAnimator().GetTriggerSet(BoostersFtueView::OVERLAY_NEXT_TRIGGER));
    }
}

TEST_F(BoosterTutorialTest, ATutorialDestroyedWhileItCountsDownEndsQuietly) {
    ASSERT_NO_FATAL_FAILURE(StartTutorial());
    StepFor(engine::Seconds(2));
    engine::Destroy(&view->FtueView()->GameObject());
    StepFor(engine::Seconds(12));
    // The darkening stays until its owner ends it; no error line.
    EXPECT_TRUE(darkening->IsDarkeningObject());
    darkening->UnDarkenObject();
    StepFor(engine::Seconds(0.5));
    EXPECT_TRUE(ScreenIn("Cleared"));
}
