// The hands and a drawn card as a player sees them, drawn offscreen into
// build/ for a look: a client's sorted fan of seven, the same fan while its
// fourth card is browsed, the opponent's face-down hand with its counter,
// and a drawn card idling at the presentation spot with its outline.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FeltSnapshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "gondel/flow/cards/GondelDeckFixture.h"
#include "gondel/presentation/animations/DrawAnimationController.h"
#include "support/UiTestHelpers.h"

namespace {

class HandDeckSnapshotTest : public FeltSnapshot<GondelDeckFixture> {
protected:
    // The pixel at a point of the card, in its own units from its centre.
    engine::FrameImage::Pixel On(const engine::FrameImage& image, const BaseCardPresenter& card,
                                 engine::Vector3 local) {
        const engine::Vector2 screen = ScreenOf(card.Rect()->TransformPoint(local));
        return image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    static bool IsFelt(engine::FrameImage::Pixel p) {
        return p.g > p.r + 40 && p.g > p.b + 20 && p.g < 110;
    }

    GondelCardDeck& SevenCardHand() {
        GondelCardDeck& deck = MakeHand(true, {"B3", "Y9", "R1", "Y2", "G7", "B5", "R4"});
        deck.SpreadDeck(true, true);
        StepFrames(2);
        EXPECT_EQ(Texts(deck.GetAllOrderedCards()),
                  (std::vector<std::string>{"Y2", "Y9", "B3", "B5", "R1", "R4", "G7"}));
        return deck;
    }
};

TEST_F(HandDeckSnapshotTest, AClientsSortedFanOfSevenFaceUp) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    GondelCardDeck& deck = SevenCardHand();
    const engine::FrameImage image = Snapshot("gondel-hand.png");
    // Every card face up, the first (rightmost) on top of its neighbour.
    for (int i = 0; i < 7; ++i) {
        const auto face = On(image, At(deck, i), {-40, -50, 0});
        EXPECT_FALSE(IsFelt(face)) << i;
        EXPECT_FALSE(face.r == 0x7A && face.g == 0x1F) << "back shown on card " << i;
    }
    EXPECT_GT(ScreenCentreOf(At(deck, 0)).x, ScreenCentreOf(At(deck, 6)).x);
}

TEST_F(HandDeckSnapshotTest, TheSameFanWhileItsFourthCardIsBrowsed) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    GondelCardDeck& deck = SevenCardHand();
    std::vector<float> rest;
    for (int i = 0; i < 7; ++i)
        rest.push_back(At(deck, i).Rect()->AnchoredPosition().x);
    const engine::Vector2 strip = StripOf(deck, 3);
    pointer.Down(strip);
    StepFor(engine::Seconds(0.3));
    const engine::FrameImage image = Snapshot("gondel-hand-browsed.png");
    pointer.Up(strip);
    Step();
    EXPECT_TRUE(At(deck, 3).IsBeingBrowsed);
    // Neighbours apart, the rest pushed away from the browsed card.
    const std::vector<float> offsets = {60, 60, 45, 0, -45, -60, -60};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(At(deck, i).Rect()->AnchoredPosition().x - rest[i], offsets[i], 0.01) << i;
    // The gaps beside the browsed card are wider than in the fan at rest.
    const float left = ScreenCentreOf(At(deck, 3)).x - ScreenCentreOf(At(deck, 4)).x;
    const float right = ScreenCentreOf(At(deck, 2)).x - ScreenCentreOf(At(deck, 3)).x;
    EXPECT_GT(left, (rest[3] - rest[4]) / 2 + 10);
    EXPECT_GT(right, (rest[2] - rest[3]) / 2 + 10);
    EXPECT_FALSE(IsFelt(On(image, At(deck, 3), {0, 0, 0})));
}

TEST_F(HandDeckSnapshotTest, AnOpponentsFaceDownHandWithItsCounterOnTheFirstCard) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    GondelCardDeck& deck = MakeHand(false, {"", "", "", "", ""}, {0, 600});
    deck.SpreadDeck(false, false);
    StepFor(engine::Seconds(deck.GetDeckSpreadTime() + 0.2));
    ASSERT_NE(Counter(deck), nullptr);
    EXPECT_EQ(Counter(deck)->GetText(), "5");
    const engine::FrameImage image = Snapshot("gondel-opponent-hand.png");
    // Backs all round; the first card's logo gives way to the count, whose
    // white digits sit at its centre.
    for (int i = 0; i < 5; ++i) {
        const auto back = On(image, At(deck, i), {-45, -60, 0});
        EXPECT_NEAR(back.r, 0x7A, 3) << i;
        EXPECT_NEAR(back.g, 0x1F, 3) << i;
    }
    int white = 0;
    for (float x = -20; x <= 20; x += 2)
        for (float y = -25; y <= 25; y += 2) {
            const auto p = On(image, At(deck, 0), {x, y, 0});
            white += p.r > 220 && p.g > 220 && p.b > 220 ? 1 : 0;
        }
    EXPECT_GT(white, 5);
    const auto logo = On(image, At(deck, 0), {0, 28, 0});
    EXPECT_FALSE(logo.r == 0xE8 && logo.g == 0xC4);
}

TEST_F(HandDeckSnapshotTest, ADrawnCardIdlesAtThePresentationSpotWithItsOutline) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    engine::GameObject* object =
        engine::Instantiate("GondelDrawAnimationController", &DefaultCanvas().Transform());
    auto& draw = *object->GetComponent<DrawAnimationController>();
    engine::GameObject* spot =
        engine::GameObject::Create("Spot", &DefaultCanvas().Transform(), true);
    spot->RectTransformOrNull()->SetAnchoredPosition({0, 150});
    GondelCardPresenter& card = MakeGondelCard("B7", {380, 700});
    card.CardView()->_backImage->GameObject().SetActive(true);
    Finish(draw.DrawToPresentation(&card, &spot->Transform(), {0, 0}));
    engine::Task<void> idle = draw.PassNPlayIdle(&card);
    EXPECT_TRUE(idle.Completed());
    StepFor(engine::Seconds(0.6));
    const engine::FrameImage image = Snapshot("gondel-drawn-card.png");
    EXPECT_NEAR(card.Rect()->LocalScale().x, 1.5, 1e-3);
    // The face shows; the outline rims the card.
    const auto face = On(image, card, {30, -50, 0});
    EXPECT_FALSE(face.r == 0x7A && face.g == 0x1F);
    const auto rim = On(image, card, {0, 83, 0});
    EXPECT_GT(rim.r, 200);
    EXPECT_GT(rim.g, 170);
    EXPECT_LT(rim.b, 120);
    draw.KillAnimation(&card);
}

}  // namespace
