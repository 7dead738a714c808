#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

namespace {

// One text on an offscreen screen, drawn by the SDL renderer every step.
class TextDrawTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_renderer = UseOffscreenRenderer(200, 120);
        ASSERT_NE(m_renderer, nullptr);
        UiRoot ui = MakeUi();
        m_rect = &MakeRect(*ui.rect, "Label", {10, 20, 180, 60});
        m_text = &m_rect->GameObject().AddComponent<engine::Text>();
        m_text->SetText("Eighteen letters!!");
        m_text->SetFontSize(20);
    }

    engine::SdlRenderer* m_renderer = nullptr;
    engine::RectTransform* m_rect = nullptr;
    engine::Text* m_text = nullptr;
};

TEST_F(TextDrawTest, TextIsLaidOutAgainOnlyWhenItChanges) {
    struct Case {
        const char* name;
        std::function<void(engine::Text&, engine::RectTransform&)> change;
        bool relays;
    };
    const std::vector<Case> cases = {
        {"text", [](engine::Text& t, engine::RectTransform&) { t.SetText("Other words"); }, true},
        {"font size", [](engine::Text& t, engine::RectTransform&) { t.SetFontSize(14); }, true},
        {"style",
         [](engine::Text& t, engine::RectTransform&) {
             t.SetFontStyle(engine::Text::FontStyles::Bold);
         },
         true},
        {"alignment",
         [](engine::Text& t, engine::RectTransform&) {
             t.SetAlignment(engine::TextAnchor::LowerRight);
         },
         true},
        {"overflow",
         [](engine::Text& t, engine::RectTransform&) {
             t.SetOverflow(engine::Text::OverflowMode::Truncate);
         },
         true},
        {"line spacing", [](engine::Text& t, engine::RectTransform&) { t.SetLineSpacing(30); },
         true},
        {"word wrap", [](engine::Text& t, engine::RectTransform&) { t.SetWordWrap(false); }, true},
        {"rect",
         [](engine::Text&, engine::RectTransform& r) {
             r.SetSizeDelta({120, 50});
         },
         true},
        {"auto size",
         [](engine::Text& t, engine::RectTransform&) {
             t.SetAutoSize(true);
             t.SetFontSizeMin(8);
             t.SetFontSizeMax(40);
         },
         true},
        {"colour",
         [](engine::Text& t, engine::RectTransform&) {
             t.SetColor({1, 0, 0, 1});
         },
         false},
        {"position",
         [](engine::Text&, engine::RectTransform& r) {
             r.SetAnchoredPosition({30, 25});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Step();
        const int64_t settled = engine::Text::LayoutCount();
        StepFrames(3);
        EXPECT_EQ(engine::Text::LayoutCount(), settled) << "an unchanged text is laid out again";
        c.change(*m_text, *m_rect);
        Step();
        EXPECT_EQ(engine::Text::LayoutCount(), settled + (c.relays ? 1 : 0));
        StepFrames(2);
        EXPECT_EQ(engine::Text::LayoutCount(), settled + (c.relays ? 1 : 0));
    }
}

TEST_F(TextDrawTest, ChangedTextDrawsItsNewLayout) {
    const auto before = [&] {
        Step();
        return m_renderer->Capture();
    }();
    ASSERT_TRUE(before.has_value());
    m_text->SetText("iiii");
    Step();
    const auto after = m_renderer->Capture();
    ASSERT_TRUE(after.has_value());
    EXPECT_NE(before->pixels, after->pixels);
}

TEST_F(TextDrawTest, TextDrawsWithOneCallPerAtlasPage) {
    Step();
    EXPECT_EQ(m_renderer->DrawCalls(), 1);
    m_text->SetText("Other <b>bold</b> <i>and italic</i> words");
    Step();
    // Three faces, each its own page.
    EXPECT_LE(m_renderer->DrawCalls(), 3);
}

}  // namespace
