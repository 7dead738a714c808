// What a player sees of the booster bar in a match: offscreen snapshots of
// the shipped bar on the test table as its ring fills, with the overlay open
// and its booster card, and the booster tutorial over the darkened table
// (build/booster-bar*.png, for a look).
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "BoosterBarMatchFixture.h"
#include "gondel/FeltSnapshot.h"

namespace {

using namespace std::chrono_literals;

class BoosterBarSnapshotTest : public TableSnapshot<BoosterBarMatchFixture> {};

}  // namespace

TEST_F(BoosterBarSnapshotTest, TheRingFillsTheOverlayOpensAndTheTutorialDarkensTheTable) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    ASSERT_NO_FATAL_FAILURE(Status("B1{777,1,2,3,1,1,,2,0,0,100,{}}"));
    ClientTurnWith("R5|B7");
    Deliver("B1{777,1,2,3,2,1,,2,0,0,100,{}}");
    StepFor(500ms);
    Snapshot("booster-bar-filling.png");

    Deliver(kOverlayStatus);
    StepFor(2500ms);
    ASSERT_NO_FATAL_FAILURE(PressBar());
    StepFor(500ms);
    ASSERT_TRUE(view->IsOverlayShowing());
    Snapshot("booster-bar-overlay.png");
    bar->CancelSelectionClicked();
    StepFor(1500ms);

    Deliver("FT{777,{1}}");
    ASSERT_TRUE(PumpUntil([&] { return view->FtueView() != nullptr; }, 5s));
    Deliver(kOverlayStatus);
    StepFor(1s);
    Snapshot("booster-bar-tutorial.png");
}
