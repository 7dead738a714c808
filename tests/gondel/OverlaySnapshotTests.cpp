// The table's overlays as a player sees them, drawn offscreen into build/
// for a look: the change-colour pick over a test table with its four
// buttons, the client's lucky-draw spread of three face-up cards, and one
// drawn card waiting between Play and Keep.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FeltSnapshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "gondel/flow/cards/OverlayFixture.h"
#include "gondel/presentation/animations/DrawAndPlayView.h"
#include "gondel/presentation/animations/LuckyDrawView.h"
#include "gondel/presentation/animations/SpecialCardChangeColorPresenter.h"
#include "support/UiTestHelpers.h"

namespace {

class OverlaySnapshotTest : public FeltSnapshot<OverlayFixture> {
protected:
    engine::FrameImage::Pixel At(const engine::FrameImage& image, const engine::Transform& t) {
        // A corner of the rectangle, clear of its label.
        const engine::Vector2 screen = ScreenOf(t.TransformPoint({-60, -30, 0}));
        return image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
};

TEST_F(OverlaySnapshotTest, TheChangeColourPickWithItsFourButtons) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    GondelCardDeck& deck = MakeHand(true, {"B3", "Y9", "R1", "G7"});
    deck.SpreadDeck(true, true);
    StepFrames(2);
    auto& effect = Load<SpecialCardChangeColorPresenter>("ChangeColorSpecialCard");
    Step();
    effect.InitClientFlow();
    StepFor(engine::Seconds(0.5));
    const engine::FrameImage image = Snapshot("gondel-change-colour.png");
    // Each button in its own colour: green, red, yellow, blue.
    const auto& buttons = effect.GondelChangeColorView()->buttons;
    ASSERT_EQ(buttons.size(), 4u);
    const auto green = At(image, buttons[0]->Transform());
    const auto red = At(image, buttons[1]->Transform());
    const auto yellow = At(image, buttons[2]->Transform());
    const auto blue = At(image, buttons[3]->Transform());
    EXPECT_GT(green.g, green.r + 40);
    EXPECT_GT(red.r, red.g + 80);
    EXPECT_GT(yellow.r, 180);
    EXPECT_GT(yellow.g, 150);
    EXPECT_GT(blue.b, blue.r + 80);
}

TEST_F(OverlaySnapshotTest, TheClientsLuckyDrawSpreadFaceUp) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    LuckyDrawView& view = Load<LuckyDrawView>("LuckyDrawMVP");
    Step();
    TablePlayer client(true, nullptr);
    view.Init(client, {Card("3", "R"), Card("7", "G"), Card("2", "B")}, nullptr);
    StepFrames(2);
    const engine::FrameImage image = Snapshot("gondel-lucky-draw.png");
    for (auto& card : view._clientCards) {
        const engine::Vector2 screen = ScreenOf(card->Rect()->TransformPoint({-40, -50, 0}));
        const auto face = image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
        EXPECT_FALSE(face.r == 0x7A && face.g == 0x1F) << "back shown";
    }
}

TEST_F(OverlaySnapshotTest, OneDrawnCardBetweenPlayAndKeep) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    DrawAndPlayView& view = Load<DrawAndPlayView>("PassNPlayMVP");
    Step();
    view.ActionPerformed.Add([](bool, bool) {});
    view.ToggleVisuals(true);
    GondelCardPresenter& card = MakeGondelCard("Y5", {0, 900});
    Finish(view.AddCardToDeck(&card, 1, true));
    view.SetSelection();
    StepFrames(2);
    const engine::FrameImage image = Snapshot("gondel-draw-and-play.png");
    const auto play = At(image, view._playButton->Transform());
    const auto keep = At(image, view._KeepButton->Transform());
    EXPECT_GT(play.g, play.r + 40);
    EXPECT_GT(keep.b, keep.r + 80);
    // The card sits between the buttons and the top of the screen.
    EXPECT_GT(ScreenOf(card.Transform().Position()).y,
              ScreenOf(view._playButton->Transform().Position()).y);
}

}  // namespace
