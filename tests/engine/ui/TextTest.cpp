/*
 * Checks rich text parsing on its own, then text and image components on a live UI tree. The
 * parser tests turn a result into a short string and compare it with a table, together with the
 * plain text and the list of missing sprites. The component tests share a fixture that builds a
 * fresh UI root, and they measure through preferred sizes, line counts and the captured log. Where
 * a size depends on the real font, they compare two measurements or use loose bounds, while the
 * fallback font and the image sizes are checked against exact numbers.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextSpriteSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

using engine::Color;
using engine::RichTextParser;
using engine::TextElement;
using engine::TextSpriteSet;
using engine::TextStyle;

namespace {

// A compact picture of a parse: characters as themselves, a style change as
// [b], [i], [s:N], [c:RRGGBBAA] before the first character that has it, a
// sprite as {N}, a line break as |.
std::string Describe(const engine::ParsedRichText& parsed) {
    std::string out;
    TextStyle last;
    // The comparison starts at size 10, the base size the parse table uses, so text in the base
    // style gets no marker at its start.
    last.size = 10;
    auto hex = [](float v) {
        const char* digits = "0123456789ABCDEF";
        // Adding a half rounds to the nearest byte: 0x80 is stored as 128 / 255 and must print as
        // 80, not 7F.
        const int n = static_cast<int>(v * 255 + 0.5f);
        return std::string{digits[n / 16], digits[n % 16]};
    };
    for (const TextElement& e : parsed.elements) {
        if (e.bold != last.bold)
            out += e.bold ? "[b]" : "[/b]";
        if (e.italic != last.italic)
            out += e.italic ? "[i]" : "[/i]";
        if (e.size != last.size)
            out += "[s:" + std::to_string(static_cast<int>(e.size)) + "]";
        if (!(e.color == last.color))
            out += "[c:" + hex(e.color.r) + hex(e.color.g) + hex(e.color.b) + hex(e.color.a) + "]";
        // Every element updates the remembered style, sprites and line breaks included, so a
        // marker shows up only where the style really changes.
        last = {e.size, e.bold, e.italic, e.color};
        switch (e.kind) {
            case TextElement::Kind::Character:
                // The cast keeps one byte, so this works for ASCII input only. The escape loop
                // below, which has a non-ASCII string, compares plainText instead.
                out += static_cast<char>(e.codePoint);
                break;
            case TextElement::Kind::LineBreak:
                out += "|";
                break;
            case TextElement::Kind::Sprite:
                out += "{" + std::to_string(e.spriteIndex) + "}";
                break;
        }
    }
    return out;
}

TEST(RichTextParserTest, ParseTable) {
    TextSpriteSet set;
    // The third sprite is named "7" on purpose. A tag with the number 7 must still report a
    // missing sprite, because the set has only indices 0 to 2.
    set.sprites = {{"coin", nullptr}, {"gem", nullptr}, {"7", nullptr}};
    struct Case {
        const char* input;
        bool rich;
        // The expected string is in the notation of Describe, while plain is what the parser
        // reports as text: no sprites, and line breaks as \n.
        const char* expected;
        const char* plain;
        std::vector<std::string> missing;
    };
    // A percentage applies to the size in force, not to the base: 50% of 10 gives 5, and 200% of
    // that 5 gives 10 again. Tags the parser doesn't know, or whose value it can't read, stay in
    // the text as written, while a closing tag with nothing open is dropped.
    const Case cases[] = {
        {"plain", true, "plain", "plain", {}},
        {"a<b>b</b>c", true, "a[b]b[/b]c", "abc", {}},
        {"<i>x</i>y", true, "[i]x[/i]y", "xy", {}},
        {"<B>x</B>y", true, "[b]x[/b]y", "xy", {}},
        {"<size=20>x</size>y", true, "[s:20]x[s:10]y", "xy", {}},
        {"<size=50%>x<size=200%>y", true, "[s:5]x[s:10]y", "xy", {}},
        {"<color=#FF0000>r</color>w", true, "[c:FF0000FF]r[c:FFFFFFFF]w", "rw", {}},
        {"<color=#00FF0080>g", true, "[c:00FF0080]g", "g", {}},
        {"a<br>b\nc", true, "a|b|c", "a\nb\nc", {}},
        {"<sprite=0>1", true, "{0}1", "1", {}},
        {"<sprite index=1>", true, "{1}", "", {}},
        {"<sprite name=\"gem\">", true, "{1}", "", {}},
        {"<sprite=coin>", true, "{0}", "", {}},
        {"<sprite=\"7\">", true, "", "", {"7"}},  // a number is an index
        {"<sprite=5>x", true, "x", "x", {"5"}},
        {"<sprite name=\"ruby\">", true, "", "", {"ruby"}},
        {"<u>x</u>", true, "<u>x</u>", "<u>x</u>", {}},
        {"<size=big>x", true, "<size=big>x", "<size=big>x", {}},
        {"<color=red>x", true, "<color=red>x", "<color=red>x", {}},
        {"a < b > c", true, "a < b > c", "a < b > c", {}},
        {"x</b></size>y<", true, "xy<", "xy<", {}},
        {"<b>unclosed", true, "[b]unclosed", "unclosed", {}},
        {"<b>Bob</b>", false, "<b>Bob</b>", "<b>Bob</b>", {}},
        {"<b>a<noparse><i>x</b></noparse>c", true, "[b]a<i>x</b>c", "a<i>x</b>c", {}},
        {"<NOPARSE><br></NoParse>z", true, "<br>z", "<br>z", {}},
        {"<noparse><sprite=0>", true, "<sprite=0>", "<sprite=0>", {}},  // to the end
        {"a</noparse>b", true, "ab", "ab", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        TextStyle base;
        base.size = 10;
        const auto parsed = RichTextParser::Parse(c.input, c.rich, base, &set);
        EXPECT_EQ(Describe(parsed), c.expected);
        EXPECT_EQ(parsed.plainText, c.plain);
        EXPECT_EQ(parsed.missingSprites, c.missing);
    }
    // An escaped text shows exactly as written, whatever tags it holds, among
    // the tags around it.
    for (const std::string raw :
         {"<size=200>Bob", "</noparse><b>x", "<<</noparse>>", "a</NOPARSE>b</noparse>", "",
          "<noparse>x</noparse>", "Zo\u00eb <3"}) {
        SCOPED_TRACE(raw);
        TextStyle base;
        const auto parsed = RichTextParser::Parse("<b>Hi " + RichTextParser::Escape(raw) + "!</b>",
                                                  true, base, &set);
        EXPECT_EQ(parsed.plainText, "Hi " + raw + "!");
        EXPECT_TRUE(parsed.missingSprites.empty());
        // The bold tag around the escaped part must cover the whole text, so the escape may
        // neither end nor reset the outer style.
        for (const TextElement& e : parsed.elements)
            EXPECT_TRUE(e.bold);
    }
    // Without a set every sprite is missing.
    TextStyle base;
    EXPECT_EQ(RichTextParser::Parse("<sprite=0>", true, base, nullptr).missingSprites,
              (std::vector<std::string>{"0"}));
}

class TextTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, then the UI root under which the tests below hang their
        // labels and images.
        EngineFixture::SetUp();
        ui = MakeUi();
    }
    // The default area is 2000 wide, so short strings stay on one line unless a test narrows the
    // rectangle. Each call adds another object and leaves the earlier ones in place, which lets a
    // test compare two labels.
    engine::Text& MakeText(const std::string& s, engine::Rect area = {0, 0, 2000, 100}) {
        auto& text = MakeRect(*ui.rect, "Label", area).GameObject().AddComponent<engine::Text>();
        text.SetFontSize(20);
        text.SetText(s);
        return text;
    }
    UiRoot ui;
};

TEST_F(TextTest, MissingSpriteWarnsOncePerText) {
    engine::Text& text = MakeText("<sprite=3> and <sprite=4>");
    EXPECT_EQ(text.ParsedText(), " and ");
    // Only the five characters of " and " count, as the two missing sprites leave no element
    // behind.
    EXPECT_EQ(text.CharacterCount(), 5);
    (void)text.PreferredWidth();
    // Two sprites are missing and the text was queried three times, yet there is one warning, and
    // it names sprite 3.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(Logs().Contains("'3'"));
    text.SetRichText(false);
    EXPECT_EQ(text.ParsedText(), "<sprite=3> and <sprite=4>");
    text.SetRichText(true);
    (void)text.ParsedText();
    // Switching rich text off and on makes the same tags count again, but this string has already
    // had its warning.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 1u);
    text.SetText("<sprite=9>");
    (void)text.ParsedText();
    // A new string may warn again, which brings the total to 2.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 2u);

    auto set = std::make_shared<TextSpriteSet>();
    set->sprites = {{"a", nullptr}};
    text.SetSpriteSet(set);
    text.SetText("<sprite=0>");
    // A sprite that is found counts as one character, although it adds nothing to the plain text.
    EXPECT_EQ(text.CharacterCount(), 1);
    // The total stays at 2, even though the set was attached while the text still named sprite 9,
    // which the set lacks.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 2u);
}

TEST_F(TextTest, MetricsComeFromTheFont) {
    // Without this font the fallback would give each character the same width, and the comparison
    // below would fail for a reason that has nothing to do with the metrics.
    ASSERT_TRUE(engine::FontMetrics::Available(engine::FontMetrics::DefaultFontFile()));
    engine::Text& text = MakeText("iiii");
    engine::Text& wide = MakeText("WWWW");
    EXPECT_GT(wide.PreferredWidth(), text.PreferredWidth() * 2) << "proportional, not fixed";
    const float line = text.PreferredHeight();
    EXPECT_GT(line, 20);
    EXPECT_LT(line, 30);
    text.SetText("ii\nii");
    // Line spacing is in hundredths of an em. At font size 20, a spacing of 50 adds 10 to each
    // line, the last one included, so two lines grow by 20.
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 2 * line);
    text.SetLineSpacing(50);  // half an em more per line
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 2 * (line + 10));
    text.SetLineSpacing(0);
    text.SetFontStyle(engine::Text::FontStyles::Bold);
    // The string is the same as the bold label's, so any difference in width comes from the style
    // alone.
    engine::Text& regular = MakeText("ii\nii");
    EXPECT_GT(text.PreferredWidth(), regular.PreferredWidth());
    text.SetText("<size=40>ii</size>");
    // The tag doubles the size from 20 to 40, and the factor 1.5 leaves room for rounding in the
    // font's line height.
    EXPECT_GT(text.PreferredHeight(), line * 1.5f);
}

TEST_F(TextTest, WordWrapBreaksAtSpaces) {
    engine::Text& text = MakeText("aaaa bbbb cccc");
    const float full = text.PreferredWidth();
    engine::Text& word = MakeText("aaaa bbbb");
    engine::RectTransform& rect = *text.RectTransform();
    // One unit of slack keeps "aaaa bbbb" on the first line despite rounding, and "cccc" moves to
    // the second.
    rect.SetSizeDelta({word.PreferredWidth() + 1, 100});
    EXPECT_EQ(text.LineCount(), 2);
    rect.SetSizeDelta({full / 10, 100});
    // Breaking at spaces alone gives at most three lines for three words, so a fourth proves that
    // words were split.
    EXPECT_GT(text.LineCount(), 3) << "words wider than the line break anywhere";
    text.SetWordWrap(false);
    EXPECT_EQ(text.LineCount(), 1);
    // With wrapping off, the narrow rectangle no longer matters and the width is that of the whole
    // string again.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), full);
}

TEST_F(TextTest, AutoSizeFitsTheRectangle) {
    engine::Text& text = MakeText("Fit me", {0, 0, 300, 60});
    text.SetAutoSize(true);
    text.SetFontSizeMin(10);
    text.SetFontSizeMax(200);
    const float size = text.EffectiveFontSize();
    EXPECT_GE(size, 10);
    // Size 200 can't fit a height of 60, so the result must lie below the maximum. The 0.01 added
    // to the limits absorbs float error.
    EXPECT_LT(size, 200);
    EXPECT_LE(text.PreferredWidth(), 300.01f);
    EXPECT_LE(text.PreferredHeight(), 60.01f);
    text.RectTransform()->SetSizeDelta({3, 3});
    EXPECT_FLOAT_EQ(text.EffectiveFontSize(), 10) << "nothing fits: the minimum";
}

TEST_F(TextTest, MissingFontFallsBackWithOneWarn) {
    // The test's own name is part of the path, so no other test here asks for the same missing
    // font and the count of warnings belongs to this one.
    const std::string file =
        "/nonexistent/" +
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".ttf";
    engine::Text& text = MakeText("abcd");
    text.SetFont(std::make_shared<engine::Font>(file));
    // The fallback takes 0.6 em per character and 1.2 em per line: 4 * 0.6 * 20 = 48 wide and 24
    // high, then 72 wide for six characters.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 4 * 0.6f * 20);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 1.2f * 20);
    text.SetText("abcdef");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 6 * 0.6f * 20);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 1u);
}

TEST_F(TextTest, AlignmentParts) {
    engine::Text& text = MakeText("x");
    text.SetAlignment(engine::TextAnchor::LowerRight);
    EXPECT_EQ(text.GetHorizontalAlignment(), engine::Text::HorizontalAlignment::Right);
    EXPECT_EQ(text.GetVerticalAlignment(), engine::Text::VerticalAlignment::Bottom);
    // Setting one part keeps the other: LowerRight becomes LowerCenter here, and UpperCenter once
    // the vertical part changes.
    text.SetHorizontalAlignment(engine::Text::HorizontalAlignment::Center);
    EXPECT_EQ(text.Alignment(), engine::TextAnchor::LowerCenter);
    text.SetVerticalAlignment(engine::Text::VerticalAlignment::Top);
    EXPECT_EQ(text.Alignment(), engine::TextAnchor::UpperCenter);
}

TEST_F(TextTest, ImageNativeSizeFollowsSpritePixelsPerUnit) {
    // The process id keeps test runs that go on at the same time from sharing one file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("ui_native_size_" + std::to_string(getpid()) + ".png");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
    SDL_FreeSurface(surface);

    struct Case {
        float spritePpu;
        float canvasPpu;
        engine::Vector2 size;
    };
    // The native size is pixels * canvas value / sprite value: 64 * 100 / 200 = 32 and 64 * 50 /
    // 100 = 32. The last two cases reach the same size from opposite sides.
    const Case cases[] = {{100, 100, {64, 32}}, {200, 100, {32, 16}}, {100, 50, {32, 16}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spritePpu);
        ui.canvas->SetReferencePixelsPerUnit(c.canvasPpu);
        engine::Image& image = MakeImage(*ui.rect, "Icon", {0, 0, 5, 5});
        // The borders are left 4, bottom 2, right 6 and top 8, so both directions add up to 10
        // pixels. The second case then expects 10 * 100 / 200 = 5.
        auto sprite = std::make_shared<engine::Sprite>(
            file, engine::Vector2{0.5f, 0.5f}, std::array<float, 4>{4, 2, 6, 8}, c.spritePpu);
        image.SetSprite(sprite);
        image.SetNativeSize();
        EXPECT_EQ(image.RectTransform()->SizeDelta(), c.size);
        EXPECT_FLOAT_EQ(image.PreferredWidth(), c.size.x);
        image.SetType(engine::Image::ImageType::Sliced);
        // Sliced: the borders (left + right, bottom + top) in UI units.
        EXPECT_FLOAT_EQ(image.PreferredWidth(), 10 * c.canvasPpu / c.spritePpu);
        EXPECT_FLOAT_EQ(image.PreferredHeight(), 10 * c.canvasPpu / c.spritePpu);
    }
    // The file has to stay until the loop is over, since each case builds its sprite from the
    // path.
    std::filesystem::remove(file);
}

TEST_F(TextTest, ImageFillAmountIsClamped) {
    engine::Image& image = MakeImage(*ui.rect, "Bar", {0, 0, 5, 5});
    // Values outside 0 to 1 are pulled to the nearer end, not refused.
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
    image.SetFillAmount(-1);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0);
}

}  // namespace
