// A row of cards from the shipped template drawn offscreen into
// build/gondel-cards.png for a look: faces of four colours, a special card
// with its effect, a card that cannot be played, a lifted playable card
// with its outline, and a frozen card.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GondelCardFixture.h"
#include "engine/render/SdlRenderer.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "support/UiTestHelpers.h"

namespace {

class GondelCardSnapshotTest : public GondelCardFixture {};

TEST_F(GondelCardSnapshotTest, ARowOfCardsAsAPlayerSeesThem) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(540, 960);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    const std::vector<std::string> texts = {"R3", "Y5", "G7", "B9", "RD2", "R4", "G1", "B6"};
    std::vector<GondelCardPresenter*> cards;
    for (std::size_t i = 0; i < texts.size(); ++i)
        cards.push_back(&MakeGondelCard(texts[i], {-437.5f + 125.0f * static_cast<float>(i), 0}));
    GondelCardPresenter& unplayable = *cards[5];
    GondelCardPresenter& lifted = *cards[6];
    GondelCardPresenter& frozen = *cards[7];
    for (GondelCardPresenter* card : cards)
        card->SetCardInteraction(card != &unplayable);
    ViewOf(unplayable).SetNotPlayableState();
    lifted.HighLightCard();
    frozen.FreezeCardView()->FreezeCard();
    StepFor(engine::Seconds(1));

    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "gondel-cards.png";
    EXPECT_TRUE(renderer->Snapshot(path));
    auto image = renderer->Capture();
    ASSERT_TRUE(image.has_value());
    // Offsets in screen pixels (half the canvas units) from a card's centre.
    auto at = [&](const GondelCardPresenter& card, float dx, float dy) {
        const engine::Vector2 centre = CentreOf(card);
        return image->At(static_cast<int>(centre.x + dx), static_cast<int>(centre.y + dy));
    };
    // Each face shows its colour in its lower right, clear of its marks.
    const auto red = at(*cards[0], 8, -22), yellow = at(*cards[1], 8, -22);
    const auto green = at(*cards[2], 8, -22), blue = at(*cards[3], 8, -22);
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.g, 100);
    EXPECT_GT(yellow.g, 150);
    EXPECT_LT(yellow.b, 100);
    EXPECT_GT(green.g, green.r);
    EXPECT_GT(blue.b, blue.r);
    // The lifted card stands 40 units (20 px) above the row.
    EXPECT_NEAR(CentreOf(lifted).y - CentreOf(*cards[0]).y, 20, 0.5);
    // The outline rims the lifted card; the frozen card is tinted ice blue;
    // the unplayable one is darker than its neighbour's face.
    const auto rim = at(lifted, 0, 42);
    EXPECT_GT(rim.r, 200);
    EXPECT_GT(rim.g, 170);
    EXPECT_LT(rim.b, 120);
    const auto ice = at(frozen, 8, -22);
    EXPECT_GT(ice.b, ice.r);
    EXPECT_GT(ice.g, 150);
    const auto dim = at(unplayable, 24, 30), face = at(*cards[4], 24, 30);
    EXPECT_LT(dim.r + dim.g + dim.b, face.r + face.g + face.b);
}

}  // namespace
