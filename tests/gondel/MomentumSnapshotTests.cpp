// The momentum reward as a player sees it, drawn offscreen into build/ for a
// look: the two card icons on their way from the middle of the table to the
// client's seat, and the seat once they landed, showing its momentum cards.
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>

#include "FeltSnapshot.h"
#include "MomentumFixture.h"

namespace {

class MomentumSnapshotTest : public FeltSnapshot<MomentumFixture> {
protected:
    MomentumSnapshotTest() { deferSeats = true; }

    engine::FrameImage::Pixel At(const engine::FrameImage& image, const engine::Transform& t) {
        const engine::Vector2 screen = ScreenOf(t.Position());
        return image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    // The colour of an icon's top half, or the seat's momentum card backs.
    static bool Near(engine::FrameImage::Pixel p, int r, int g, int b) {
        return std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40;
    }
};

TEST_F(MomentumSnapshotTest, TheIconsInFlightAndLandedOnTheClientSeat) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    PlaceSeats();
    DealTo(Client(), {"Y5", "R2", "B3", "G9", "Y1"});
    DealTo(Opponent(), {"", "", "", "", ""});
    Client().RevealPlayerDeck(false, true, true);
    Opponent().RevealPlayerDeck(false, false, true);
    Opponent().SetDeckVisibility(true);
    Finish(Client().AnimateCardReveal());
    StepFor(engine::Seconds(1));

    GondelMomentumFlow& flow = Flow();
    engine::Task<void> running =
        flow.StartMomentumFlow(&Target(), &Client(), std::any(Model(false)));
    StepFrames(2);
    MomentumInGameView& view = ViewOf(flow);
    // Halfway through the first icon's flight; the second has just left.
    StepFor(engine::Seconds(view._delayBeforeStart + view._delayBetween + view._animLenght / 4));
    engine::Transform& first = *view._cardsIcons[0];
    engine::Transform& second = *view._cardsIcons[1];
    const engine::Vector3 seat = Target().Position();
    ASSERT_FALSE(running.Completed());
    EXPECT_GT(first.Position().y, seat.y + 100) << "still on its way";
    EXPECT_FALSE(MomentumCardsShown());
    const engine::FrameImage flying = Snapshot("gondel-momentum-in-flight.png");
    // The first icon's top half is red, the second's green.
    EXPECT_TRUE(Near(At(flying, *first.GetChild(1)->GetChild(1)), 0xD7, 0x26, 0x3D));
    EXPECT_TRUE(Near(At(flying, *second.GetChild(1)->GetChild(1)), 0x2E, 0x9E, 0x4F));

    StepUntil([&] { return running.Completed(); }, engine::Seconds(10));
    ASSERT_TRUE(running.Completed());
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(MomentumCardsShown());
    const engine::FrameImage landed = Snapshot("gondel-momentum-landed.png");
    // The icons faded: the seat's own momentum card backs show where they
    // landed.
    engine::GameObject* cards = Part(Client(), "Client/MomentumCards");
    ASSERT_NE(cards, nullptr);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Near(At(landed, *cards->Transform().GetChild(i)), 0x7A, 0x1F, 0x33)) << i;
}

}  // namespace
