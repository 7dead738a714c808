/*
 * Checks that the renderer skips drawing while nothing changes, and draws exactly one frame after
 * a change. A single scene is built in SetUp and the table of changes is applied to it in order,
 * each one on top of those before. For each entry the frame counter and the captured pixels are
 * compared across idle steps and then across the change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

namespace {

// A frame that shows nothing new is not drawn again; any change draws.
class IdleFrameTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_renderer = UseOffscreenRenderer(120, 80);
        ASSERT_NE(m_renderer, nullptr);
        UiRoot ui = MakeUi();
        m_holder = &MakeRect(*ui.rect, "Holder", {0, 0, 120, 80});
        // The group sits above both the card and the label, so one alpha change affects the two of
        // them.
        m_group = &m_holder->GameObject().AddComponent<engine::CanvasGroup>();
        m_image = &MakeImage(*m_holder, "Card", {10, 10, 40, 50});
        m_image->SetColor({0.2f, 0.4f, 0.9f, 1});
        m_card = m_image->RectTransform();
        m_text = &MakeRect(*m_holder, "Label", {55, 20, 60, 40})
                      .GameObject()
                      .AddComponent<engine::Text>();
        m_text->SetText("Idle");
        m_text->SetFontSize(20);
    }

    // Reads the current image without stepping the engine, so a test can look at it between steps.
    // A failed capture fails the test and gives an empty vector.
    std::vector<engine::FrameImage::Pixel> Pixels() {
        auto frame = m_renderer->Capture();
        EXPECT_TRUE(frame.has_value());
        return frame ? frame->pixels : std::vector<engine::FrameImage::Pixel>{};
    }

    engine::SdlRenderer* m_renderer = nullptr;
    engine::RectTransform* m_holder = nullptr;
    engine::CanvasGroup* m_group = nullptr;
    engine::Image* m_image = nullptr;
    engine::RectTransform* m_card = nullptr;
    engine::Text* m_text = nullptr;
};

TEST_F(IdleFrameTest, IdleFramesKeepTheImageAndAChangeRedraws) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // Order matters: "enabled" only changes something because "disabled" ran just before it, and
    // the size change comes last as it affects the whole screen.
    const std::vector<Case> cases = {
        {"colour",
         [&] {
             m_image->SetColor({0.9f, 0.1f, 0.1f, 1});
         }},
        {"tint",
         [&] {
             m_image->SetTintColor({0.5f, 0.5f, 0.5f, 1});
         }},
        {"moved",
         [&] {
             m_card->SetAnchoredPosition({30, 15});
         }},
        {"resized",
         [&] {
             m_card->SetSizeDelta({20, 20});
         }},
        {"fill",
         [&] {
             m_image->SetType(engine::Image::ImageType::Filled);
             m_image->SetFillAmount(0.5f);
         }},
        {"text", [&] { m_text->SetText("Busy"); }},
        {"group alpha", [&] { m_group->SetAlpha(0.5f); }},
        {"disabled", [&] { m_image->SetEnabled(false); }},
        {"enabled", [&] { m_image->SetEnabled(true); }},
        {"inactive", [&] { m_text->GameObject().SetActive(false); }},
        {"screen size", [&] { engine::Screen::SetSize(100, 80); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets the scene settle, so the count and pixels taken next belong to a frame that is
        // already shown.
        Step();
        const std::vector<engine::FrameImage::Pixel> shown = Pixels();
        const int64_t drawn = m_renderer->FrameCount();
        StepFrames(3);
        EXPECT_EQ(m_renderer->FrameCount(), drawn) << "an idle frame was drawn";
        // The count alone would not notice an image lost while drawing is skipped, so the pixels
        // are compared too.
        EXPECT_EQ(Pixels(), shown) << "an idle frame changed the image";
        c.change();
        Step();
        // Exactly one more: the idle steps and the captures in between must not have added to the
        // count.
        EXPECT_EQ(m_renderer->FrameCount(), drawn + 1) << "the change was not drawn";
        EXPECT_NE(Pixels(), shown);
    }
}

}  // namespace
