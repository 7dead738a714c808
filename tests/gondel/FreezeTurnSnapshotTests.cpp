// Both Gondel seats of a match after a freeze turn, drawn offscreen into
// build/ for a look: the client's fanned hand of five with two cards frozen,
// the opponent's face-down hand with two frozen, and the opponent's
// frozen-out mark showing two turns.
#include <gtest/gtest.h>

#include <string>

#include "FeltSnapshot.h"
#include "GondelSeatsMatchFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gondel/presentation/animations/GondelPlayerFreezeView.h"
#include "gondel/presentation/table/GondelPlayerView.h"
#include "gondel/rules/phases/GondelFreezeTurn.h"

namespace {

class FreezeTurnSnapshotTest : public FeltSnapshot<GondelSeatsMatchFixture> {};

TEST_F(FreezeTurnSnapshotTest, BothSeatsAfterAFreezeTurn) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    LoadSeats(&AsShippedTable);
    // As the match shows its seats once they are set up.
    director->ShowPlayersObject(true);
    GondelPlayer& client = Client();
    GondelPlayer& opponent = Opponent();
    DealTo(client, {"Y5", "R2", "B3", "G9", "Y1"});
    DealTo(opponent, {"", "", "", "", ""});
    client.RevealPlayerDeck(false, true, true);
    opponent.RevealPlayerDeck(false, false, true);
    opponent.SetDeckVisibility(true);
    Finish(client.AnimateCardReveal());
    StepFor(engine::Seconds(1));

    GondelFreezeTurn freezeTurn;
    Finish(freezeTurn.SetCardsFreezeState(
        provider.get(),
        Freeze(R"({"fPd":{"1":{"ct":2,"fc":"Y5|R2"},"0":{"ct":2,"ifo":true,"fotl":2}}})")));
    StepFor(engine::Seconds(1.5));

    Snapshot("gondel-freeze-turn.png");
    EXPECT_EQ(FrozenTexts(client), (std::vector<std::string>{"Y5", "R2"}));
    EXPECT_EQ(FrozenCount(opponent), 2);
    GondelPlayerFreezeView& mark = *opponent.GondelPresenter()->GondelView()->OwnFreezeView();
    EXPECT_TRUE(mark.IsFrozen());
    EXPECT_EQ(mark._freezeIndicatorText->GetText(), "2");
    EXPECT_FALSE(client.GondelPresenter()->GondelView()->OwnFreezeView()->IsFrozen());
}

}  // namespace
