// Throws as a player sees them, drawn offscreen into build/ for a look: a
// king turning into its slot and the table shaking as it lands, and a last
// card whose face was captured onto its warp image before it flew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "FeltSnapshot.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/WarpImage.h"
#include "gondel/flow/cards/ThrowTableFixture.h"
#include "gondel/presentation/animations/GondelKingThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelLastCardThrowCardsAnimation.h"

namespace {

// The fixture adds pixel helpers to the throw table. Both tests start a throw with
// DoCardThrowAnimation, which returns a task, then move time on by hand in kTick steps and read
// the state between the steps, so the order of steps and checks matters.
class ThrowSnapshotTest : public FeltSnapshot<ThrowTableFixture> {
protected:
    // The offset is (y * width + x) * 4, for rows of four-byte pixels: (76, 108) in a texture 152
    // wide gives (16416 + 76) * 4 = 65968. Nothing checks the range, so x and y must lie inside
    // the texture.
    static engine::FrameImage::Pixel TexturePixel(const engine::Texture& texture, int x, int y) {
        const auto at = static_cast<std::size_t>((y * texture.Width() + x) * 4);
        const auto& p = texture.Pixels();
        return {p[at], p[at + 1], p[at + 2], p[at + 3]};
    }
    // Alpha is left out, and the tolerance is inclusive for each channel: with 48, red values of
    // 100 and 148 pass and 100 and 149 do not.
    static bool Near(engine::FrameImage::Pixel a, engine::FrameImage::Pixel b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
};

TEST_F(ThrowSnapshotTest, AKingTurnsIntoItsSlotAndTheTableShakesAsItLands) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    GondelCardPresenter& card = MakeGondelCard("RK", {-250, -450});
    card.RevealCard();
    auto record = RecordFor(card, "KingThrowVfx", Make<GondelKingThrowCardsAnimation>(), 25);
    engine::Task<void> thrown = card.DoCardThrowAnimation(record);
    // An anchored position away from zero means the card is still in flight, so this picture comes
    // before the landing.
    StepFor(engine::Seconds(0.25), kTick);
    EXPECT_NE(card.Rect()->AnchoredPosition(), engine::Vector2::Zero());
    Snapshot("gondel-throw-king-flight.png");

    // Now 0.6 s into the throw, the panel must be off its rest position. By 1.1 s the task has to
    // be complete and the panel back at exactly zero, so the shake leaves no offset behind.
    StepFor(engine::Seconds(0.35), kTick);
    EXPECT_NE(panel->Transform().LocalPosition(), engine::Vector3::Zero());
    Snapshot("gondel-throw-king-shake.png");
    StepFor(engine::Seconds(0.5), kTick);
    EXPECT_TRUE(thrown.Completed());
    EXPECT_EQ(panel->Transform().LocalPosition(), engine::Vector3::Zero());
}

TEST_F(ThrowSnapshotTest, ALastCardCapturesItsFaceOntoItsWarpImageBeforeItFlies) {
    // GTEST_SKIP returns from the test body, which keeps the null renderer from being dereferenced
    // further down.
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    GondelCardPresenter& card = MakeGondelCard("G3", {-250, -450});
    card.RevealCard();
    Step(kTick);
    auto screen = renderer->Capture();
    ASSERT_TRUE(screen.has_value());
    const engine::Vector2 centre = CentreOf(card);
    // The reference colour is taken before the throw starts, while the card is still where it was
    // made. The casts drop the fraction to reach a whole pixel.
    const auto face = screen->At(static_cast<int>(centre.x), static_cast<int>(centre.y));

    auto record = RecordFor(card, "LastCardThrowVfx", Make<GondelLastCardThrowCardsAnimation>(), 0);
    // The shake's delay, in seconds.
    record->cardShadowScale = 0.2f;
    auto* image =
        Child(card, "CardView/Holder/Vfx/LastCard/FrontSide")->GetComponent<engine::WarpImage>();
    // No step runs between this call and the sprite checks, so the capture has to happen inside
    // the call itself, before the task first waits.
    engine::Task<void> thrown = card.DoCardThrowAnimation(record);
    auto* kind =
        dynamic_cast<GondelLastCardThrowCardsAnimation*>(record->ThrowAnimationClassAbstract.get());
    ASSERT_NE(kind, nullptr);
    ASSERT_NE(image->Sprite(), nullptr);
    const engine::Sprite& sprite = *image->Sprite();
    ASSERT_NE(sprite.Texture(), nullptr);
    EXPECT_EQ(sprite.Texture()->Width(), 152);
    EXPECT_EQ(sprite.Texture()->Height(), 217);
    EXPECT_EQ(sprite.Texture()->Format(), engine::TextureFormat::RGBA32);
    // The sprite covers the whole 152 by 217 texture, so its middle is 152 / 2 = 76 and 217 / 2 =
    // 108 after rounding down.
    EXPECT_EQ(sprite.Rect().width, 152);
    EXPECT_EQ(sprite.Rect().height, 217);
    EXPECT_EQ(sprite.Pivot(), engine::Vector2::Zero());
    // The face fills the capture: its middle is the card's middle on screen.
    const auto middle = TexturePixel(*sprite.Texture(), 76, 108);
    EXPECT_EQ(middle.a, 255);
    EXPECT_TRUE(Near(middle, face, 48))
        << int(middle.r) << "," << int(middle.g) << "," << int(middle.b) << " vs " << int(face.r)
        << "," << int(face.g) << "," << int(face.b);
    // The camera must be read before the next step, because it is gone after that.
    EXPECT_EQ(kind->camera->TargetTexture(), nullptr);
    if (auto png = engine::ImageCodec::Encode(*sprite.Texture(), engine::ImageFormat::Png)) {
        std::ofstream out(
            std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "gondel-throw-last-card-face.png",
            std::ios::binary);
        out.write(reinterpret_cast<const char*>(png->data()),
                  static_cast<std::streamsize>(png->size()));
    }
    // The capture objects go at the end of the frame that made them.
    Step(kTick);
    EXPECT_FALSE(kind->captureObject);
    EXPECT_FALSE(kind->camera);

    StepFor(engine::Seconds(1), kTick);
    EXPECT_TRUE(thrown.Completed());
    // A task can also end by failing, so a clean finish is checked apart from completion.
    EXPECT_FALSE(thrown.IsFaulted());
    EXPECT_TRUE(image->GameObject().ActiveInHierarchy());
    EXPECT_EQ(panel->Transform().LocalPosition(), engine::Vector3::Zero());
    // Only the warp image shows the face now.
    Child(card, "CardView/Holder/Card_Front")->SetActive(false);
    Step(kTick);
    Snapshot("gondel-throw-last-card.png");
}

}  // namespace
