// A dealt table as a player sees it, drawn offscreen into build/ for a look:
// both seats from the shipped seat template with avatars and round points,
// half the client's global ring, the client's fanned hand of five face up
// under its anchor, the opponent's face-down hand, the turn arrow pointing
// at the client and the opponent's last-card bubble.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FeltSnapshot.h"
#include "GondelSeatFixture.h"
#include "TableRectDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gondel/flow/cards/OverlayFixture.h"
#include "gondel/presentation/table/GondelTurnIndicatorView.h"

namespace {

class SeatSnapshotTest : public FeltSnapshot<GondelSeatFixture> {
protected:
    engine::FrameImage::Pixel At(const engine::FrameImage& image, const engine::Transform& t,
                                 engine::Vector3 local = {0, 0, 0}) {
        const engine::Vector2 screen = ScreenOf(t.TransformPoint(local));
        return image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    static bool IsGold(engine::FrameImage::Pixel p) {
        return p.r > 200 && p.g > 150 && p.g < 200 && p.b < 90;
    }
};

TEST_F(SeatSnapshotTest, ADealtTableWithBothSeats) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    engine::Transform& canvas = DefaultCanvas().Transform();
    engine::GameObject* table = engine::GameObject::Create("Table", &canvas, true);
    table->RectTransformOrNull()->SetSizeDelta({1080, 1920});
    engine::GameObject* anchor = engine::GameObject::Create("ClientDeckAnchor", &canvas, true);
    anchor->RectTransformOrNull()->SetAnchoredPosition({0, -400});

    GondelPlayerPresenter& theirs = MakeSeat(false, {-380, 780}, "Opp", 0);
    GondelPlayerPresenter& mine = MakeSeat(true, {-390, -770}, "Me", 1);
    // As the Gondel player does for the client's seat.
    mine.SetupDeckPosition(anchor->RectTransformOrNull());
    DealAndAwait(mine, {"R5", "Y7", "B3", "G9", "Y1"});
    DealAndAwait(theirs, {"", "", "", "", ""});
    mine.RevealPlayerDeck(false, true, true);
    theirs.RevealPlayerDeck(false, false, true);
    StepFor(engine::Seconds(1));
    mine.UpdatePlayerDataEndRound(120, true);
    theirs.UpdatePlayerDataEndRound(85, true);
    mine.PlayerSetGlobalTimer(10, 20);

    engine::GameObject* arrows = engine::Instantiate("GondelTurnIndicator", &canvas);
    ASSERT_NE(arrows, nullptr);
    auto* indicator = arrows->GetComponent<GondelTurnIndicatorView>();
    TablePlayer client(true, nullptr);
    TableRectDirector director(table->RectTransformOrNull());
    indicator->StartTurnIndication(&client, &director);
    theirs.ReportLastCard();
    StepFor(engine::Seconds(0.6));

    const engine::FrameImage image = Snapshot("gondel-seats.png");
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
    EXPECT_EQ(mine.GetPlayerHand(), "R5|Y7|B3|G9|Y1|");
    for (BaseCardPresenter* card : mine.GetAllCards())
        EXPECT_FALSE(card->View.Get()->_backImage->GameObject().ActiveSelf());
    EXPECT_EQ(theirs.GetAllCards().size(), 5u);
    EXPECT_EQ(SeatView(mine)._clientPlayerRoundScore->GetText(), "120");
    EXPECT_EQ(SeatView(theirs)._opponentPlayerRoundScore->GetText(), "85");
    // Half the ring, clockwise from the top: gold on the right of the avatar only.
    const engine::Transform& ring = SeatView(mine).OwnGlobalTimerRing()->Transform();
    EXPECT_TRUE(IsGold(At(image, ring, {118, 0, 0})));
    EXPECT_FALSE(IsGold(At(image, ring, {-118, 0, 0})));
    // Only the client's arrow is drawn.
    EXPECT_EQ(indicator->CurrentAnimation(), indicator->_playerTurnIndicationAnimation.Get());
    const auto arrow = At(image, indicator->_playerTurnIndicationAnimation->Transform());
    EXPECT_TRUE(arrow.r > 200 && arrow.g > 180 && arrow.b < 120);
    const auto other = At(image, indicator->_oponentTurnIndicationAnimation->Transform());
    EXPECT_TRUE(other.g > other.r + 40) << "the opponent's arrow is drawn";
}

}  // namespace
