#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "WidgetFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/widgets/FeatureDynamicImage.h"
#include "platform/widgets/SafeAreaAligner.h"
#include "platform/widgets/WarpText.h"

namespace {

class LayoutWidgetsTest : public WidgetFixture {
protected:
    // The turn of a glyph folded into -180..180.
    static float Signed(float degrees) { return std::remainder(degrees, 360.0f); }

    static std::shared_ptr<engine::Sprite> Picture(int width, int height) {
        auto texture = std::make_shared<engine::Texture>(
            width, height, engine::TextureFormat::RGBA32,
            std::vector<uint8_t>(static_cast<std::size_t>(width * height * 4), 255));
        return engine::Sprite::Create(
            texture, {0, 0, static_cast<float>(width), static_cast<float>(height)}, {0.5f, 0.5f});
    }
};

TEST_F(LayoutWidgetsTest, WarpTextBendsACentredTextIntoAnArch) {
    engine::RectTransform& rect = MakeRect(*ui.rect, "Title", {100, 100, 600, 100});
    auto& text = rect.GameObject().AddComponent<engine::Text>();
    text.SetText("AAAAA");
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    auto& warp = rect.GameObject().AddComponent<WarpText>();
    warp.CurveScale = 1.5f;
    StepFrames(3);

    EXPECT_NEAR(text.CharacterOffset(2).y, 2 * 10 * 1.5f, 0.01) << "the middle rises most";
    EXPECT_FLOAT_EQ(text.CharacterOffset(0).y, text.CharacterOffset(4).y);
    EXPECT_LT(text.CharacterOffset(0).y, text.CharacterOffset(1).y);
    EXPECT_FLOAT_EQ(text.CharacterOffset(1).x, 0);
    EXPECT_GT(Signed(text.CharacterRotation(0)), 5) << "the left side leans up";
    EXPECT_NEAR(Signed(text.CharacterRotation(4)), -Signed(text.CharacterRotation(0)), 0.1);
    EXPECT_NEAR(Signed(text.CharacterRotation(2)), 0, 0.1);

    // Every frame starts from the text's own layout: nothing adds up.
    const engine::Vector2 before = text.CharacterOffset(1);
    StepFrames(5);
    EXPECT_EQ(text.CharacterOffset(1), before);

    // A new text is bent in the next frames; a space stays straight.
    text.SetText("AA AA");
    StepFrames(2);
    EXPECT_EQ(text.CharacterOffset(2), (engine::Vector2{}));
    EXPECT_GT(text.CharacterOffset(1).y, text.CharacterOffset(0).y);
}

TEST_F(LayoutWidgetsTest, WarpTextWithoutATextDoesNothing) {
    engine::RectTransform& rect = MakeRect(*ui.rect, "Plain", {0, 0, 100, 100});
    rect.GameObject().AddComponent<WarpText>();
    StepFrames(3);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
}

TEST_F(LayoutWidgetsTest, SafeAreaAlignerFitsTheHorizontalAnchors) {
    engine::Screen::SetSize(2400, 1080);
    engine::Screen::SetSafeArea(engine::Rect{100, 0, 2200, 1080});
    engine::RectTransform& rect = MakeRect(*ui.rect, "Bar", {0, 0, 100, 100});
    rect.SetAnchorMin({0, 0.2f});
    rect.SetAnchorMax({1, 0.8f});
    rect.GameObject().AddComponent<SafeAreaAligner>();
    EXPECT_NEAR(rect.AnchorMin().x, 0.0417, 0.00005);
    EXPECT_NEAR(rect.AnchorMax().x, 0.9583, 0.00005);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 0.2f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, 0.8f);

    // A screen of no width yet leaves the authored anchors as they are.
    World().ScreenInfo().width = 0;
    engine::RectTransform& early = MakeRect(*ui.rect, "Early", {0, 0, 100, 100});
    early.SetAnchorMin({0.1f, 0});
    early.SetAnchorMax({0.9f, 1});
    early.GameObject().AddComponent<SafeAreaAligner>();
    EXPECT_FLOAT_EQ(early.AnchorMin().x, 0.1f);
    EXPECT_FLOAT_EQ(early.AnchorMax().x, 0.9f);
    World().ScreenInfo().width = 2400;
}

TEST_F(LayoutWidgetsTest, FeatureImageKeepsItsNativeSizeOnScreen) {
    engine::RectTransform& holder = MakeRect(*ui.rect, "Holder", {0, 0, 400, 400});
    holder.SetLocalScale({2, 2, 1});
    engine::Image& image = MakeImage(holder, "Art", {0, 0, 10, 10});
    auto& feature = image.GameObject().AddComponent<FeatureDynamicImage>();
    feature.SetImage(Picture(64, 32));
    ASSERT_NE(image.Sprite(), nullptr);

    feature.SetNativeSize();
    EXPECT_EQ(image.RectTransform()->SizeDelta(), (engine::Vector2{10, 10})) << "switched off";
    feature.setNativeSize = true;
    feature.SetNativeSize();
    const engine::Vector2 size = image.RectTransform()->SizeDelta();
    image.SetNativeSize();
    const engine::Vector2 native = image.RectTransform()->SizeDelta();
    EXPECT_EQ(size, (engine::Vector2{native.x / 2, native.y / 2}));

    holder.SetLocalScale({0, 0, 1});
    feature.SetNativeSize();
    EXPECT_EQ(image.RectTransform()->SizeDelta(), native) << "a flat parent divides by nothing";
}

TEST_F(LayoutWidgetsTest, FeatureImageSetsTheButtonStateSprites) {
    engine::Button& button = MakeButton(*ui.rect, "Play", {0, 0, 100, 50});
    const auto selected = Picture(4, 4);
    engine::SpriteState before;
    before.SelectedSprite = selected;
    button.SetSprites(before);
    auto& feature = button.GameObject().AddComponent<FeatureDynamicImage>();
    const auto highlight = Picture(4, 4);
    const auto pressed = Picture(4, 4);
    const auto disabled = Picture(4, 4);
    feature.SetButtonImages(highlight, pressed, disabled);
    EXPECT_EQ(button.Sprites().HighlightedSprite, highlight);
    EXPECT_EQ(button.Sprites().PressedSprite, pressed);
    EXPECT_EQ(button.Sprites().DisabledSprite, disabled);
    EXPECT_EQ(button.Sprites().SelectedSprite, selected);
}

}  // namespace
