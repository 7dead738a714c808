/*
 * Drives a text component through real frames on a 200 by 120 offscreen screen and judges it by
 * the captured pixels, the layout data and a static layout counter. Each test follows the same
 * path: change the text or its rect, run Step so the frame is drawn, then read Capture, DrawCalls
 * or LayoutCount. Most checks compare two captures of the same scene, so the fonts' exact shapes
 * do not matter. Screen positions in the assertions follow from the rects passed to MakeRect, and
 * captured rows count upward from the bottom.
 */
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
#include "engine/ui/InputField.h"
#include "engine/ui/Material.h"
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
        // A fatal failure here leaves SetUp, and gtest then skips the test body, so no test runs
        // with a null renderer or label.
        ASSERT_NE(m_renderer, nullptr);
        // The UiRoot is a local, yet the pointers taken below are used by the test bodies, so the
        // objects must outlive it.
        UiRoot ui = MakeUi();
        m_rect = &MakeRect(*ui.rect, "Label", {10, 20, 180, 60});
        m_text = &m_rect->GameObject().AddComponent<engine::Text>();
        // The ellipsis test relies on this exact text: it compares the cut result with it and
        // counts its 18 characters.
        m_text->SetText("Eighteen letters!!");
        m_text->SetFontSize(20);
    }

    // Plain pointers that the fixture never deletes. SetUp fills them anew for each test.
    engine::SdlRenderer* m_renderer = nullptr;
    engine::RectTransform* m_rect = nullptr;
    engine::Text* m_text = nullptr;
};

TEST_F(TextDrawTest, TextIsLaidOutAgainOnlyWhenItChanges) {
    // One change and whether it must cost a new layout. The lambdas capture nothing and get the
    // text and rect as arguments, so the table can be built apart from the objects it changes.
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
             // Three setters in a row may cost only one layout, so a setter must not lay out by
             // itself; the work waits for the next Step.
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
             // Only the place changes, not the size, so the finished layout must be drawn again
             // elsewhere. The "rect" case above changes the size and does need a new layout.
             r.SetAnchoredPosition({30, 25});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets the layout owed from SetUp or the previous case happen before the baseline is read.
        // The changes pile up from case to case, as nothing resets the text.
        Step();
        const int64_t settled = engine::Text::LayoutCount();
        StepFrames(3);
        EXPECT_EQ(engine::Text::LayoutCount(), settled) << "an unchanged text is laid out again";
        c.change(*m_text, *m_rect);
        Step();
        EXPECT_EQ(engine::Text::LayoutCount(), settled + (c.relays ? 1 : 0));
        // More idle frames catch a change that is never marked as done and would lay out again on
        // every frame.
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
    // Counting layouts does not show that the new one reaches the screen; different pixels do.
    EXPECT_NE(before->pixels, after->pixels);
}

TEST_F(TextDrawTest, TextDrawsWithOneCallPerAtlasPage) {
    Step();
    // The label is the only thing drawn here, so the count for the renderer is the count for this
    // text.
    EXPECT_EQ(m_renderer->DrawCalls(), 1);
    m_text->SetText("Other <b>bold</b> <i>and italic</i> words");
    Step();
    // Three faces, each its own page.
    EXPECT_LE(m_renderer->DrawCalls(), 3);
}

// The columns (screen x) where the frame has a lit pixel.
std::vector<int> LitColumns(const engine::FrameImage& frame) {
    // Columns come out in ascending order and once each, so front() is the left edge of what is
    // drawn and back() the right edge. A dark frame gives an empty list, which callers must rule
    // out before using either.
    std::vector<int> columns;
    for (int x = 0; x < frame.width; ++x) {
        for (int y = 0; y < frame.height; ++y) {
            const engine::FrameImage::Pixel p = frame.At(x, y);
            // One channel above 40 is enough, so pure red or blue counts as lit while very faint
            // edge pixels do not.
            if (p.r > 40 || p.g > 40 || p.b > 40) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

TEST_F(TextDrawTest, RightToLeftLinesDrawInVisualOrder) {
    struct Case {
        const char* name;
        const char* logical;
        const char* visual;  // the same line written left to right as it shows
    };
    // In the second case the letters ending in 90 and 91, then 12, then 92 are stored in reading
    // order. On screen that becomes 92, 12, 91, 90: the letters are reversed but the digits are
    // not turned into 21.
    const Case cases[] = {
        {"hebrew", "\xD7\x90\xD7\x91\xD7\x92", "\xD7\x92\xD7\x91\xD7\x90"},
        {"a number keeps its order", "\xD7\x90\xD7\x91 12 \xD7\x92",
         "\xD7\x92 12 \xD7\x91\xD7\x90"},
        {"a latin word keeps its order", "\xD7\x90 ok go \xD7\x91", "\xD7\x91 ok go \xD7\x90"},
    };
    m_text->SetRichText(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The visual string is drawn with the flag off to serve as the reference. The flag must
        // therefore only reorder glyphs; shifting the line sideways would also break the pixel
        // match.
        m_text->SetRightToLeft(false);
        m_text->SetText(c.visual);
        Step();
        const auto expected = m_renderer->Capture();
        m_text->SetRightToLeft(true);
        m_text->SetText(c.logical);
        Step();
        const auto drawn = m_renderer->Capture();
        ASSERT_TRUE(expected && drawn);
        // Two blank frames would compare equal, so something must really have been drawn.
        EXPECT_FALSE(LitColumns(*drawn).empty());
        EXPECT_EQ(drawn->pixels, expected->pixels);
    }

    // Every line of a wrapped text is ordered by itself, from the right.
    m_text->SetText("\xD7\x90\xD7\x90\xD7\x90 \xD7\x91\xD7\x91\xD7\x91 \xD7\x92");
    // Right to left is still on from the last case, and the 60 wide rect below forces the text to
    // wrap.
    m_text->SetHorizontalAlignment(engine::Text::HorizontalAlignment::Right);
    m_rect->SetSizeDelta({60, 100});
    // No Step comes before this, so CurrentLayout itself has to take in the text, alignment and
    // size just set.
    const engine::Text::Layout& layout = m_text->CurrentLayout();
    ASSERT_GE(layout.lines.size(), 2u);
    // The first glyph of each line (its first letter in reading order)
    // stands rightmost on that line.
    int line = -1;
    for (const engine::Text::LaidGlyph& g : layout.glyphs) {
        if (g.line == line)
            continue;
        line = g.line;
        const float width = layout.lines[static_cast<std::size_t>(line)].width;
        EXPECT_NEAR(g.x + g.advance, width, 0.01f) << "line " << line;
    }
}

TEST_F(TextDrawTest, EllipsisCutsAtACharacterAndStaysInTheRect) {
    // Without wrapping the whole text is one line, too long for a width of 90, so the cut has to
    // fall inside it.
    m_text->SetWordWrap(false);
    m_rect->SetSizeDelta({90, 60});
    m_text->SetOverflow(engine::Text::OverflowMode::Ellipsis);
    Step();
    const auto cut = m_renderer->Capture();
    ASSERT_TRUE(cut.has_value());
    const engine::Text::Layout& layout = m_text->CurrentLayout();
    ASSERT_FALSE(layout.glyphs.empty());
    EXPECT_EQ(layout.glyphs.back().element.codePoint, U'\u2026');
    EXPECT_LE(layout.lines[0].width, 90.01f) << "measured as drawn: inside the rect";
    std::string kept;
    // Stops one short of the end to leave out the ellipsis. The cast to char loses nothing because
    // the label's text is plain ASCII.
    for (std::size_t i = 0; i + 1 < layout.glyphs.size(); ++i)
        kept.push_back(static_cast<char>(layout.glyphs[i].element.codePoint));
    // rfind with position 0 can only match at the start, so this asks whether the kept letters are
    // a prefix of the full text.
    EXPECT_EQ(std::string("Eighteen letters!!").rfind(kept, 0), 0u) << kept;
    EXPECT_LT(kept.size(), 18u);
    const std::vector<int> columns = LitColumns(*cut);
    ASSERT_FALSE(columns.empty());
    // The rect starts at x 10 and is 90 wide, so lit columns must lie from 10 to 99.
    EXPECT_GE(columns.front(), 10);
    EXPECT_LT(columns.back(), 100) << "nothing drawn right of the rect";

    // It draws what the kept text and the ellipsis written out draw.
    m_text->SetOverflow(engine::Text::OverflowMode::Overflow);
    // Overflow mode keeps the written out ellipsis from being cut a second time, and wrapping is
    // still off, so both frames show a single line.
    m_text->SetText(kept + "\u2026");
    Step();
    const auto spelled = m_renderer->Capture();
    ASSERT_TRUE(spelled.has_value());
    EXPECT_EQ(cut->pixels, spelled->pixels);

    // A text that fits is left alone; wrapped lines that do not all fit end
    // the last shown line with the ellipsis.
    m_text->SetOverflow(engine::Text::OverflowMode::Ellipsis);
    m_text->SetText("Short");
    // Five glyphs are just the letters of "Short"; an ellipsis added without need would make six.
    EXPECT_EQ(m_text->CurrentLayout().glyphs.size(), 5u);
    m_text->SetWordWrap(true);
    m_text->SetText("one two three four five six seven eight nine ten");
    m_rect->SetSizeDelta({90, 50});
    const engine::Text::Layout& wrapped = m_text->CurrentLayout();
    int lastShown = -1;
    for (std::size_t i = 0; i < wrapped.lines.size(); ++i) {
        if (wrapped.lines[i].visible)
            lastShown = static_cast<int>(i);
    }
    ASSERT_GE(lastShown, 0);
    // At least one line must be hidden after the last shown one, otherwise no ellipsis would be
    // due and the check below would prove nothing.
    ASSERT_LT(lastShown + 1, static_cast<int>(wrapped.lines.size()));
    const engine::Text::LaidGlyph* last = nullptr;
    // Each match replaces the one before, so the loop ends on the line's final glyph in layout
    // order.
    for (const engine::Text::LaidGlyph& g : wrapped.glyphs) {
        if (g.line == lastShown)
            last = &g;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->element.codePoint, U'\u2026');
}

TEST_F(TextDrawTest, FocusedFieldDrawsItsCaretAndSelection) {
    UiRoot ui = MakeUi(1);
    engine::RectTransform& box = MakeRect(*ui.rect, "Field", {10, 10, 180, 40});
    auto& field = box.GameObject().AddComponent<engine::InputField>();
    auto& text = MakeRect(box, "Text", {0, 0, 180, 40}).GameObject().AddComponent<engine::Text>();
    text.SetFontSize(20);
    text.SetRaycastTarget(false);
    field.SetTextComponent(&text);
    field.SetTextWithoutNotify("ab");
    // The fixture's label overlaps the field, so it is emptied to keep its letters out of the
    // captures.
    m_text->SetText("");
    Step();
    const auto unfocused = m_renderer->Capture();
    field.ActivateInputField();
    Step();
    const auto withCaret = m_renderer->Capture();
    ASSERT_TRUE(unfocused && withCaret);
    // The caret is a new upright bar right of the text.
    const std::vector<int> before = LitColumns(*unfocused);
    const std::vector<int> after = LitColumns(*withCaret);
    ASSERT_FALSE(before.empty());
    ASSERT_GT(after.size(), before.size());
    EXPECT_GT(after.back(), before.back());
    // Counts bright rows in the rightmost lit column, which is the caret. The field covers rows 10
    // to 49, and 30 of those 40 are enough.
    int bar = 0;
    for (int y = 10; y < 50; ++y)
        bar += withCaret->At(after.back(), y).r > 200 ? 1 : 0;
    EXPECT_GE(bar, 30) << "the caret spans the field's height";

    // Selecting all paints the selection colour behind the letters.
    field.SetSelection(0, 2);
    Step();
    const auto selected = m_renderer->Capture();
    ASSERT_TRUE(selected.has_value());
    // A point just inside the field's left edge and clear of the letters. The unfocused frame has
    // no blue there, so any blue found now comes from the selection.
    const engine::FrameImage::Pixel p = selected->At(11, 45);
    EXPECT_GT(p.b, 150);
    EXPECT_LT(p.r, p.b);
    EXPECT_EQ(unfocused->At(11, 45).b, 0);
}

TEST_F(TextDrawTest, CharacterOffsetsMoveSingleGlyphsWithoutANewLayout) {
    m_text->SetText("AB");
    Step();
    const auto straight = m_renderer->Capture();
    // Read after the Step, so the layout for "AB" is already counted and any rise must come from
    // the offset.
    const int64_t layouts = engine::Text::LayoutCount();
    const engine::Rect before = m_text->CharacterRect(1);
    m_text->SetCharacterOffset(1, {0, -15});
    Step();
    const auto bent = m_renderer->Capture();
    ASSERT_TRUE(straight && bent);
    EXPECT_EQ(engine::Text::LayoutCount(), layouts) << "offsets are drawn, not laid out";
    EXPECT_NE(straight->pixels, bent->pixels);
    EXPECT_FLOAT_EQ(m_text->CharacterRect(1).y, before.y - 15);
    // Characters on one line share the same y, so the old y of the second also serves as the
    // expected y of the first, which must not have moved.
    EXPECT_EQ(m_text->CharacterRect(0).y, before.y);
    // The first letter stays where it was: its columns match.
    const std::vector<int> columns = LitColumns(*straight);
    ASSERT_FALSE(columns.empty());
    // The leftmost lit column belongs to the first letter, so it must match on all 120 rows while
    // the second letter moves.
    for (int y = 0; y < 120; ++y)
        EXPECT_EQ(straight->At(columns.front(), y), bent->At(columns.front(), y)) << y;
    m_text->ClearCharacterOffsets();
    Step();
    // Clearing must bring back the very same pixels, with no leftover shift.
    EXPECT_EQ(m_renderer->Capture()->pixels, straight->pixels);
    EXPECT_EQ(m_text->CharacterRect(5), (engine::Rect{})) << "out of range";
}

TEST_F(TextDrawTest, CharacterRotationsTurnSingleGlyphsAboutTheirBaseline) {
    m_text->SetText("I");
    m_text->SetFontSize(60);
    m_text->SetAlignment(engine::TextAnchor::MiddleCenter);
    Step();
    const auto upright = m_renderer->Capture();
    const int64_t layouts = engine::Text::LayoutCount();
    // An upright "I" is much taller than wide, so a quarter turn shows clearly in the number of
    // lit columns: 8 upright would need at least 17 turned.
    m_text->SetCharacterRotation(0, 90);
    Step();
    const auto turned = m_renderer->Capture();
    ASSERT_TRUE(upright && turned);
    EXPECT_EQ(engine::Text::LayoutCount(), layouts) << "turns are drawn, not laid out";
    // A tall narrow stroke lying on its side: fewer columns lit, more wide.
    EXPECT_GT(LitColumns(*turned).size(), 2 * LitColumns(*upright).size());
    EXPECT_FLOAT_EQ(m_text->CharacterRotation(0), 90);
    EXPECT_FLOAT_EQ(m_text->CharacterRotation(3), 0) << "out of range";
    m_text->ClearCharacterRotations();
    Step();
    EXPECT_EQ(m_renderer->Capture()->pixels, upright->pixels);
}

TEST_F(TextDrawTest, TextMaterialsDrawOutlineUnderlayAndAGradient) {
    m_text->SetText("I");
    m_text->SetFontSize(60);
    m_text->SetColor({1, 1, 1, 1});
    Step();
    const auto plain = m_renderer->Capture();
    ASSERT_TRUE(plain.has_value());
    // The lit columns of the plain white glyph are the reference that outline, shadow and gradient
    // are measured against below.
    const std::vector<int> face = LitColumns(*plain);
    ASSERT_FALSE(face.empty());
    auto count = [](const engine::FrameImage& f, auto pred) {
        int n = 0;
        for (const auto& p : f.pixels)
            n += pred(p) ? 1 : 0;
        return n;
    };
    // White pixels fail this because their green is high, so only the outline can count as red.
    // The blue test below singles out the shadow in the same way.
    auto red = [](const engine::FrameImage::Pixel& p) { return p.r > 150 && p.g < 80 && p.b < 80; };
    auto blue = [](const engine::FrameImage::Pixel& p) {
        return p.b > 150 && p.r < 80 && p.g < 80;
    };

    auto outlined = std::make_shared<engine::Material>("Text/Outline");
    outlined->SetColor("_OutlineColor", {1, 0, 0, 1});
    outlined->SetFloat("_OutlineWidth", 3);
    m_text->SetSharedMaterial(outlined);
    Step();
    const auto withOutline = m_renderer->Capture();
    const std::vector<int> wider = LitColumns(*withOutline);
    EXPECT_GT(count(*withOutline, red), 0);
    // The outline is 3 wide but only 2 columns are demanded on each side, which leaves one for
    // soft edges.
    EXPECT_LE(wider.front(), face.front() - 2) << "the outline stands out on the left";
    EXPECT_GE(wider.back(), face.back() + 2) << "and on the right";
    // Looks at the middle of the glyph, halfway up the screen. White has green 255 and the red
    // outline has none, so full green means the face was drawn over the outline.
    EXPECT_EQ(withOutline->At((face.front() + face.back()) / 2, 60).g, 255)
        << "the face stays on top";

    // Swapped at run time for a shadow below and to the right.
    auto shadowed = std::make_shared<engine::Material>("Text/Underlay");
    shadowed->SetColor("_UnderlayColor", {0, 0, 1, 1});
    shadowed->SetFloat("_UnderlayOffsetX", 6);
    shadowed->SetFloat("_UnderlayOffsetY", -6);
    m_text->SetSharedMaterial(shadowed);
    Step();
    const auto withShadow = m_renderer->Capture();
    // No red left shows that the new material replaced the outline rather than adding to it.
    EXPECT_EQ(count(*withShadow, red), 0);
    EXPECT_GT(count(*withShadow, blue), 0);
    EXPECT_GE(LitColumns(*withShadow).back(), face.back() + 5);

    // A gradient from red at the top to blue at the bottom of the glyph.
    m_text->SetSharedMaterial(nullptr);
    m_text->SetColorGradient({1, 0, 0, 1}, {0, 0, 1, 1});
    Step();
    const auto graded = m_renderer->Capture();
    const int x = (face.front() + face.back()) / 2;
    int top = -1;
    int bottom = -1;
    // Rows count upward, so the first lit row found is the bottom of the glyph and the last one is
    // the top.
    for (int y = 0; y < graded->height; ++y) {
        const auto p = graded->At(x, y);
        if (p.r > 40 || p.b > 40) {
            bottom = bottom < 0 ? y : bottom;
            top = y;
        }
    }
    // If nothing is lit both stay at -1 and the test stops here, before a row outside the frame is
    // read.
    ASSERT_GT(top, bottom);
    // One row in from each end avoids the soft edge rows, where the colours are weak.
    EXPECT_GT(graded->At(x, top - 1).r, graded->At(x, top - 1).b) << "red above";
    EXPECT_GT(graded->At(x, bottom + 1).b, graded->At(x, bottom + 1).r) << "blue below";
}

}  // namespace
