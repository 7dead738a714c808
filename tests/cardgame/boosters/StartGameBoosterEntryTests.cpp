// The start of a match allows its booster buttons' entry animations again.
#include <gtest/gtest.h>

#include <string>

#include "cardgame/boosters/InGameBoosterItemView.h"
#include "cardgame/services/StartOfPlayFixture.h"
#include "cardgame/steps/StartGameStep.h"

namespace {

using StartGameBoosterEntryTest = StartOfPlayFixture;

TEST_F(StartGameBoosterEntryTest, TheStartLetsTheBoosterStepClearTheLastMatchsEntries) {
    // The last match's booster step cleared the record and its buttons
    // played their entries.
    InGameBoosterItemView::PrepareForNewGame();
    InGameBoosterItemView::ResetEntryAnimationTracking();
    InGameBoosterItemView::BoostersWithEntryAnimationPlayed().insert("SC");
    const std::size_t prepared =
        CountLines("InGameBoosterItemView: Prepared for new game - reset tracking will be allowed");

    auto& start = engine::GameObject::Create("StartGame")->AddComponent<StartGameStep>();
    start.InitStep(provider.get());
    engine::Task<void> waiting = start.StartStep(provider.get());
    EXPECT_FALSE(InGameBoosterItemView::HasResetForCurrentGame());
    EXPECT_EQ(CountLines("InGameBoosterItemView: Prepared for new game - reset tracking will be "
                         "allowed"),
              prepared + 1);
    InGameBoosterItemView::ResetEntryAnimationTracking();
    EXPECT_TRUE(InGameBoosterItemView::BoostersWithEntryAnimationPlayed().empty());

    start.SetRelease(true);
    StepFrames(2);
    EXPECT_TRUE(waiting.Completed());
}

}  // namespace
