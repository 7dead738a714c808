/*
 * Renders a sorted client hand offscreen and reads pixels back, to check that the cards overlap on
 * screen in the order of the fan. The faces are coloured by card, so one pixel tells which card is
 * on top at that point. World positions become pixels of the captured image through ScreenOf,
 * which relies on the table and the renderer sharing the size 540 x 960. Without an offscreen
 * renderer the test is skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CardTableFixture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "support/UiTestHelpers.h"

namespace {

// Builds no table in a SetUp of its own, since the test needs one in the renderer's size.
class HandSnapshotTest : public CardTableFixture {};

// The faces' colours stand in for the game's card art: yellows and blues,
// one shade per card.
engine::Color FaceColour(const Card& card) {
    // Values 1 to 9 give shades from 0.60 to 1.00, so 9 just reaches full brightness. Neighbouring
    // values differ by 0.05, nearly 13 of 255 levels, well beyond the tolerance of 2 used below.
    // std::stoi needs the value to be a number.
    const float shade = 0.55f + 0.05f * static_cast<float>(std::stoi(card.Value));
    return card.Type == "Y" ? engine::Color(shade, shade * 0.85f, 0.1f, 1)
                            : engine::Color(0.1f, shade * 0.5f, shade, 1);
}

// A seven-card client hand sorted by ["Y", "B"] and spread on the Default
// canvas, drawn offscreen into build/hand.png: the fan, with the first card
// (the rightmost) on top.
TEST_F(HandSnapshotTest, ASevenCardHandFansOutWithTheFirstCardOnTop) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(540, 960);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    BuildTable(540, 960);
    engine::Canvas& back = *cameras->GetCanvas(RenderModeType::Back);
    engine::GameObject* felt = engine::GameObject::Create("Felt", &back.Transform(), true);
    // Anchors at opposite corners with no size delta stretch the felt over the whole canvas.
    felt->RectTransformOrNull()->SetAnchorMin({0, 0});
    felt->RectTransformOrNull()->SetAnchorMax({1, 1});
    felt->RectTransformOrNull()->SetSizeDelta({0, 0});
    felt->AddComponent<engine::Image>().SetColor(engine::Color(0.08f, 0.35f, 0.2f, 1));

    CardDeck& deck = MakeDeck(true, {"Y", "B"}, {0, -560});
    // Seven cards lie between the two thresholds, so the fan spans 7 x 6 = 42 degrees, 7 from card
    // to card.
    deck._minSpread = 10;
    deck._minimumCardsThreshold = 2;
    deck._midSpreadFactor = 6;
    deck._midSpreadCardCount = 10;
    for (const char* text : {"B3", "Y9", "B1", "Y2", "B7", "Y5", "B4"}) {
        BaseCardPresenter& card = MakeCard(text);
        // The path names nodes of the card template, so a change to its hierarchy must be followed
        // here.
        card.GameObject()
            .Transform()
            .FindByPath("View/Visual/Face")
            ->GameObject()
            .GetComponent<engine::Image>()
            ->SetColor(FaceColour(*card.Card()));
        deck.AddObject(&card);
    }
    deck.SpreadDeck(true, true);
    StepFrames(2);

    const auto& cards = deck.GetAllOrderedCards();
    ASSERT_EQ(Texts(cards), (std::vector<std::string>{"Y9", "Y2", "Y5", "B3", "B1", "B7", "B4"}));
    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "hand.png";
    EXPECT_TRUE(renderer->Snapshot(path));
    auto image = renderer->Capture();
    ASSERT_TRUE(image.has_value());
    auto pixelAt = [&](engine::Vector3 world) {
        const engine::Vector2 screen = ScreenOf(world);
        return image->At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    auto bytes = [](engine::Color c) {
        // Adding 0.5 rounds to the nearest level: 0.5 becomes 128, not 127.
        auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
        return std::vector<int>{byte(c.r), byte(c.g), byte(c.b)};
    };
    auto rgb = [](engine::FrameImage::Pixel p) { return std::vector<int>{p.r, p.g, p.b}; };
    auto near = [](const std::vector<int>& a, const std::vector<int>& b) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > 2)
                return false;
        return true;
    };
    // Where the first two cards overlap, the first one shows.
    const engine::Vector3 first = cards[0]->Transform().Position();
    const engine::Vector3 second = cards[1]->Transform().Position();
    // About a third of the way to the second card, the point lies on both. Y9 has a red of about
    // 255 and Y2 of about 166, so the wrong card on top would show.
    const auto overlap = rgb(pixelAt(first + (second - first) * 0.35f));
    EXPECT_TRUE(near(overlap, bytes(FaceColour(*cards[0]->Card()))))
        << overlap[0] << " " << overlap[1] << " " << overlap[2];
    // The last card, on the left, is visible beside the one above it.
    const engine::Vector3 last = cards[6]->Transform().Position();
    const engine::Vector3 beforeLast = cards[5]->Transform().Position();
    // Steps from the last card's centre away from its neighbour, to the side which that card
    // leaves uncovered.
    const auto left = rgb(pixelAt(last + (last - beforeLast) * 0.3f));
    EXPECT_TRUE(near(left, bytes(FaceColour(*cards[6]->Card()))))
        << left[0] << " " << left[1] << " " << left[2];
    EXPECT_GT(first.x, last.x) << "the first card on the right";
}

}  // namespace
