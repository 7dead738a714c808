// The shipped card art drawn offscreen, one row per colour letter, into
// build/card-art.png for a look.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GondelFixture.h"
#include "cardgame/records/Card.h"
#include "cardgame/services/GameAssetsProvider.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "gondel/flow/match/GondelAssetResponseData.h"
#include "support/UiTestHelpers.h"

namespace {

// Draws a grid of cards offscreen, seven colour rows by 23 value columns, writes it to a PNG and
// then samples one pixel from five of the rows to check the face colours. The art comes straight
// from the provider read from the data asset, with no asset service between. The offscreen
// renderer is sized and set up before any image is made, and the frames are stepped before the
// picture is taken.
class CardArtSnapshotTest : public GondelFixture {};

TEST_F(CardArtSnapshotTest, EveryColourWithEveryValue) {
    const std::vector<std::string> letters = {"Y", "B", "R", "G", "L", "S", "F"};
    const std::vector<std::string> values = {"1",  "2",  "3",  "4",   "5",   "6",   "7", "8",
                                             "9",  "D2", "D4", "D2C", "C",   "DAC", "K", "P1",
                                             "DA", "LD", "FR", "DCS", "MCS", "TCS", "KP"};
    constexpr int kCellW = 48, kCellH = 84, kMargin = 8;
    const int width = kMargin * 2 + kCellW * static_cast<int>(values.size());
    const int height = kMargin * 2 + kCellH * static_cast<int>(letters.size());
    engine::SdlRenderer* renderer = UseOffscreenRenderer(width, height);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    auto data = LoadData("GondelCardArt");
    ASSERT_NE(data, nullptr);
    std::shared_ptr<GameAssetsProvider> provider = GameAssetsProvider::FromDataAsset(*data);
    ASSERT_NE(provider, nullptr);

    UiRoot ui = MakeUi();
    for (std::size_t row = 0; row < letters.size(); ++row) {
        // Here y counts upwards from the bottom, so the first letter gets the top row. The height
        // is 2 * 8 + 84 * 7 = 604, which puts row 0 at 604 - 8 - 84 = 512 and row 6 at 8. The
        // subtraction is unsigned, but never drops below that 8.
        const float y = static_cast<float>(height - kMargin - (row + 1) * kCellH);
        for (std::size_t col = 0; col < values.size(); ++col) {
            const Card card(values[col], letters[row]);
            std::any answer = provider->GetAssets(card);
            ASSERT_TRUE(answer.has_value()) << card.ToString();
            // The reference points into the answer, so the answer must live until the three
            // sprites are set.
            const auto& art = std::any_cast<const GondelAssetResponseData&>(answer);
            const float x = static_cast<float>(kMargin + col * kCellW);
            const std::string name = card.ToString();
            MakeImage(*ui.rect, name, engine::Rect(x, y + 22, 40, 60)).SetSprite(art.MainSprite);
            MakeImage(*ui.rect, name + ".icon", engine::Rect(x, y, 20, 20))
                .SetSprite(art.IconSprite);
            MakeImage(*ui.rect, name + ".corner", engine::Rect(x + 23, y + 2, 16, 16))
                .SetSprite(art.CornerSprite);
        }
    }
    StepFrames(2);

    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "card-art.png";
    EXPECT_TRUE(renderer->Snapshot(path));
    auto image = renderer->Capture();
    ASSERT_TRUE(image.has_value());
    // A face's lower right, clear of its marks, shows its colour.
    auto faceColour = [&](std::size_t row) {
        // Column 0 holds the value 1. The point lies 36 into the 40 wide face and 5 above its
        // bottom edge, so row 0 is sampled at (44, 539).
        const int x = kMargin + 36;
        const int yFromBottom = height - kMargin - static_cast<int>(row + 1) * kCellH + 22 + 5;
        return image->At(x, yFromBottom);
    };
    // The row numbers follow the order of the letters above, so reordering those breaks these
    // checks. The S and F rows are drawn but not sampled.
    const auto yellow = faceColour(0), blue = faceColour(1), red = faceColour(2);
    const auto green = faceColour(3), black = faceColour(4);
    EXPECT_GT(yellow.g, 150);
    EXPECT_LT(yellow.b, 100);
    EXPECT_GT(blue.b, blue.r);
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.g, 100);
    EXPECT_GT(green.g, green.r);
    EXPECT_LT(black.r, 60);
}

}  // namespace
