// The booster bar's view in the shipped bar: the tutorial's free panel on
// full redraws, one tutorial per bar, the overlay's booster card across
// redraws, what counts as the overlay showing, and a cancel whose animation
// never ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoosterBarFixture.h"
#include "cardgame/cards/BaseCardPresenter.h"

namespace {

class BoosterBarViewTest : public BoosterBarFixture {
protected:
    engine::Transform& FtueContainer() { return *view->_boostersFTUEContainer; }
    BoostersOverlayView& Overlay() { return *view->_overlayView; }
};

}  // namespace

TEST_F(BoosterBarViewTest, AFullRedrawOffersTheTutorialUntilItIsConsumedAndStartsItOnce) {
    presenter->FtueRequested(Tutorial());
    Step();
    ASSERT_NE(view->FtueView(), nullptr);
    struct Case {
        const char* name;
        int32_t stage;
        bool freePanel;
        const char* tutorial;
    };
    for (const Case& c : {
             Case{"not full", 3, false, "Hidden"},
             Case{"first full", 4, true, "Shown"},
             // The panel again, the tutorial not a second time.
             Case{"second full", 4, true, "Shown"},
         }) {
        SCOPED_TRACE(c.name);
        view->_animator->Play("None", FreePanelLayer());
        Step();
        Arrive(Status(1, 4, c.stage, "LD4"));
        EXPECT_EQ(FreePanelIn("Show_Free_Panel"), c.freePanel);
        EXPECT_TRUE(FtueIn(c.tutorial));
        EXPECT_FALSE(FtueAnimator().GetTriggerSet(BoostersFtueView::OVERLAY_NEXT_TRIGGER));
    }
    EXPECT_TRUE(darkening->IsDarkeningObject());

    view->CloseFTUE();
    StepFor(engine::Seconds(0.5));
    EXPECT_TRUE(FreePanelIn("Hide_Free_Panel"));
    EXPECT_FALSE(darkening->IsDarkeningObject());
    Arrive(Status(1, 4, 4, "LD4"));
    EXPECT_TRUE(FreePanelIn("Hide_Free_Panel"));
    EXPECT_TRUE(FtueIn("Done"));
}

TEST_F(BoosterBarViewTest, OneTutorialPerBarAndATemplateWithoutOneLeavesNothing) {
    // A template that is not a tutorial: made, then dropped.
    view->BoosterFtueRequested(
        engine::AssetResolver::Resolve<engine::Template>("SuperCubeDivider"));
    Step();
    EXPECT_EQ(FtueContainer().ChildCount(), 0);
    EXPECT_EQ(view->FtueView(), nullptr);

    view->BoosterFtueRequested(Tutorial());
    Step();
    BoostersFtueView* first = view->FtueView();
    ASSERT_NE(first, nullptr);
    view->BoosterFtueRequested(Tutorial());
    Step();
    EXPECT_EQ(FtueContainer().ChildCount(), 1);
    EXPECT_EQ(view->FtueView(), first);
}

TEST_F(BoosterBarViewTest, TheOverlayShowsTheLastNamedBoosterAndIsShowingOnlyWhileActive) {
    struct Case {
        const char* generated;
        const char* shown;
    };
    for (const Case& c : {Case{"LD4", "LD4"}, Case{"", "LD4"}, Case{"B7", "B7"}, Case{"", "B7"}}) {
        SCOPED_TRACE(std::string("generated '") + c.generated + "'");
        Arrive(Status(1, 4, 4, c.generated));
        EXPECT_EQ(Overlay().GivenCard().ToString(), c.shown);
    }
    EXPECT_FALSE(view->IsOverlayShowing());
    openOverlayWhenAsked = true;
    presenter->SetButtonLockState(true);
    Press();
    StepFor(engine::Seconds(0.5));
    EXPECT_TRUE(view->IsOverlayShowing());
    BaseCardPresenter* booster = view->GetChosenBoosterMVP();
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->Card()->ToString(), "B7");
    EXPECT_FLOAT_EQ(booster->Transform().LocalScale().x, 1.5f);
    EXPECT_EQ(triggers->seen,
              (std::vector<std::string>{"Button_Inventory_Entry", "Button_Clicked"}));

    // The object off, the animator still in the open state.
    Overlay().GameObject().SetActive(false);
    EXPECT_TRUE(view->_animator->GetCurrentStateInfo(0).IsName("Button_Clicked"));
    EXPECT_FALSE(view->IsOverlayShowing());
    // A cancel with the overlay hidden does nothing.
    presenter->SetButtonLockState(false);
    asked.clear();
    presenter->CancelSelectionClicked();
    StepFor(engine::Seconds(3));
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(presenter->IsButtonAvailable());
}

TEST_F(BoosterBarViewTest, ACancelEndsWhenTheOpeningHasPlayedOrAfterTwoSecondsAtMost) {
    struct Case {
        const char* name;
        bool openingEnds;
        double notYet, done;
    };
    for (const Case& c : {
             // The opening's 0.35 s, then the cancel clip's 0.4 s.
             Case{"the opening ends", true, 0.6, 0.85},
             // The time-out's 2 s, then the clip's.
             Case{"the opening never ends", false, 2.3, 2.5},
         }) {
        SCOPED_TRACE(c.name);
        view->_animator->SetEnabled(true);
        Arrive(Full(1));
        openOverlayWhenAsked = true;
        presenter->SetButtonLockState(true);
        Press();
        // An animator that stands still never ends its state.
        if (!c.openingEnds)
            view->_animator->SetEnabled(false);
        presenter->SetButtonLockState(false);
        asked.clear();
        presenter->CancelSelectionClicked();
        EXPECT_EQ(asked, std::vector<bool>{false});
        StepFor(engine::Seconds(c.notYet));
        EXPECT_FALSE(presenter->IsButtonAvailable());
        StepFor(engine::Seconds(c.done - c.notYet));
        EXPECT_TRUE(presenter->IsButtonAvailable());
        view->_animator->SetEnabled(true);
        StepFor(engine::Seconds(1));
    }
}
