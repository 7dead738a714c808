// The bag on the table with the mission tokens of a match gathered above it,
// drawn offscreen into build/tokens.png for a look: a colour-switch counter
// at x3 and a super-cube counter at x1 in one centred row, before they fly.
#include <gtest/gtest.h>

#include "TokenBagFixture.h"
#include "gondel/FeltSnapshot.h"

namespace {

class TokensSnapshotTest : public FeltSnapshot<TokenBagFixture> {
protected:
    engine::FrameImage::Pixel At(const engine::FrameImage& image, const engine::Transform& t,
                                 engine::Vector3 local = {0, 0, 0}) {
        const engine::Vector2 screen = ScreenOf(t.TransformPoint(local));
        return image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    static bool IsTokenGold(engine::FrameImage::Pixel p) {
        return p.r > 230 && p.g > 150 && p.g < 210 && p.b < 60;
    }
};

}  // namespace

TEST_F(TokensSnapshotTest, TwoTokenCountersGatheredAboveTheBag) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    GondelGoodsInventoryGameStep& step = StartBag();
    InGameGoodsViewHandler* handler = step.Handler();
    ASSERT_NE(handler, nullptr);
    StepFor(engine::Seconds(1));
    handler->AddGood(Tokens({{3, 55}}));
    handler->AddGood(Tokens({{4, 82}}));
    StepFor(engine::Milliseconds(450));
    handler->AddGood(Tokens({{3, 55}}, 2));
    StepFor(engine::Milliseconds(600));
    ASSERT_EQ(handler->MainGroup()->GoodViews().size(), 2u);
    ASSERT_FALSE(handler->MainGroup()->IsCometPlaying());

    const engine::FrameImage image = Snapshot("tokens.png");
    const InGameGoodViewContainer& colour = *handler->MainGroup()->GoodViews()[0];
    const InGameGoodViewContainer& cube = *handler->MainGroup()->GoodViews()[1];
    EXPECT_EQ(colour._counterText->GetText(), "x3");
    EXPECT_EQ(cube._counterText->GetText(), "x1");
    // The two counters sit side by side above the bag, centred on it.
    const engine::Vector2 bag = ScreenOf(step.InventoryView()->Transform().Position());
    const engine::Vector2 left = ScreenOf(colour.Transform().Position());
    const engine::Vector2 right = ScreenOf(cube.Transform().Position());
    EXPECT_GT(left.y, bag.y);
    EXPECT_FLOAT_EQ(left.y, right.y);
    EXPECT_NEAR((left.x + right.x) / 2, bag.x, 1.0f);
    EXPECT_TRUE(IsTokenGold(At(image, colour.Transform(), {0, 36, 0})));
    EXPECT_TRUE(IsTokenGold(At(image, cube.Transform(), {0, 36, 0})));
}
