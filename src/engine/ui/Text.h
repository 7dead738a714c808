#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;
struct TextSpriteSet;

// A graphic that shows a string in one font, with rich-text tags (see
// RichTextParser) unless RichText is off. Turn RichText off for strings a
// player typed (names, nicknames), so that their tags show as written.
//
// Metrics come from the font file through FontMetrics (DejaVu Sans unless
// Font names another file): layout needs no renderer. Lines break at "\n"
// and <br>, and with WordWrap at spaces (a word wider than the rectangle
// breaks where it must). A line is LineHeight of its largest size tall, plus
// LineSpacing hundredths of an em. PreferredWidth is the widest line without
// wrapping; PreferredHeight the height wrapped at the current width. With
// AutoSize the font size is the largest whole size in FontSizeMin..
// FontSizeMax that fits the rectangle (FontSizeMin when none fits).
// Inline sprites take one em square.
//
// A sprite tag naming no sprite of the SpriteSet draws nothing and writes
// one Warn per text value. Nothing in a text can fail its layout.
//
// Overflow Ellipsis cuts a line that is wider than the rectangle, and the
// last line that fits when more follow, at a character boundary and ends it
// with "\u2026" inside the rectangle; Truncate hides the lines that do not
// fit. With RightToLeft every line is laid out from its right edge: the
// characters run right to left, and runs of left-to-right letters and digits
// keep their own order (visual order, as drawn).
//
// The laid-out text (CurrentLayout) and the fitted AutoSize size are kept
// until the text, its rectangle or one of its settings changes; measuring
// and drawing break lines with the same code.
class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyles { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
    enum class OverflowMode { Overflow, Truncate, Ellipsis };
    enum class HorizontalAlignment { Left, Center, Right };
    enum class VerticalAlignment { Top, Middle, Bottom };

    Text() : Graphic(GraphicKind::Text) {}

    // (Named GetText because Text is the class.)
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);

    // Null is the default font.
    const std::shared_ptr<const engine::Font>& Font() const { return m_font; }
    void SetFont(std::shared_ptr<const engine::Font> font);
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    FontStyles FontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyles style);

    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    float FontSizeMin() const { return m_fontSizeMin; }
    void SetFontSizeMin(float size);
    float FontSizeMax() const { return m_fontSizeMax; }
    void SetFontSizeMax(float size);
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalAlignment GetHorizontalAlignment() const;
    void SetHorizontalAlignment(HorizontalAlignment alignment);
    VerticalAlignment GetVerticalAlignment() const;
    void SetVerticalAlignment(VerticalAlignment alignment);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);
    OverflowMode Overflow() const { return m_overflow; }
    void SetOverflow(OverflowMode mode) {
        m_overflow = mode;
        LayoutChanged();
    }
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);
    bool RichText() const { return m_richText; }
    void SetRichText(bool value);
    bool RightToLeft() const { return m_rightToLeft; }
    void SetRightToLeft(bool value) {
        m_rightToLeft = value;
        LayoutChanged();
    }
    const std::shared_ptr<const TextSpriteSet>& SpriteSet() const { return m_spriteSet; }
    void SetSpriteSet(std::shared_ptr<const TextSpriteSet> set);

    // --- layout results (computed on demand) ---------------------------
    // The text without its tags (<br> as "\n", sprites left out).
    const std::string& ParsedText() const;
    // Code points, line breaks and sprites shown.
    int CharacterCount() const;
    // The parsed elements.
    const ParsedRichText& Parsed() const;
    // The size in use: FontSize, or the fitted size with AutoSize.
    float EffectiveFontSize() const;
    // Number of lines at the current width.
    int LineCount() const;
    // Re-parses and re-measures now.
    void ForceLayout();

    // One character or inline sprite placed on its line (local UI units).
    struct LaidGlyph {
        TextElement element;  // size already scaled to the fitted font size
        float x = 0;          // left edge of the pen position on its line
        float advance = 0;
        int line = 0;
    };
    struct LaidLine {
        float left = 0;     // x where the line starts (after alignment)
        float top = 0;      // y of the line's top edge (y up)
        float height = 0;   // line height plus line spacing
        float maxSize = 0;  // the largest font size on the line
        float width = 0;
        bool visible = true;  // false for lines Truncate or Ellipsis cut off
    };
    struct Layout {
        std::vector<LaidGlyph> glyphs;
        std::vector<LaidLine> lines;
        std::filesystem::path fontFile;  // the font file the text uses
    };
    // The text laid out in its rectangle now: computed on first use and
    // kept until the text, the rectangle, the font, a size or a style
    // changes. Empty without a RectTransform or without elements. The
    // reference stays valid until the next call or a change.
    const Layout& CurrentLayout() const;
    // The same, for a caller that already holds the text's RectTransform
    // (the painter, which would otherwise look it up again each frame).
    const Layout& CurrentLayout(const engine::RectTransform* transform) const;
    // Per-character offsets, in UI units, added to where glyph `index` of
    // CurrentLayout is drawn (a text bent along a curve): a change redraws
    // without a new layout. Offsets past the glyphs are kept and ignored.
    void SetCharacterOffset(int index, Vector2 offset);
    // A face gradient: each glyph runs from `top` at its top to `bottom` at
    // its bottom, times its colour.
    void SetColorGradient(engine::Color top, engine::Color bottom);
    void ClearColorGradient();
    bool HasColorGradient() const { return m_hasGradient; }
    engine::Color GradientTop() const { return m_gradientTop; }
    engine::Color GradientBottom() const { return m_gradientBottom; }
    Vector2 CharacterOffset(int index) const;
    void ClearCharacterOffsets();
    // Per-character turns in degrees, counter-clockwise, about the middle of
    // glyph `index`'s box on its baseline (after its offset): with the
    // offsets, a text bent along a curve. A change redraws without a new
    // layout; turns past the glyphs are kept and ignored.
    void SetCharacterRotation(int index, float degrees);
    float CharacterRotation(int index) const;
    void ClearCharacterRotations();
    // The box of glyph `index` as drawn: its pen box on its line plus its
    // offset, in the text's local space (empty when out of range).
    Rect CharacterRect(int index) const;

    // How many times any text computed a layout: lets tests see that an
    // unchanged text is not laid out again.
    static int64_t LayoutCount();
    // A number unique to the current layout (laying it out first when it is
    // out of date): caches built on CurrentLayout compare it.
    uint64_t LayoutStamp() const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

private:
    struct Measure {
        float width = 0;
        float height = 0;
        int lines = 0;
    };
    void Changed();
    // A setting only the drawn layout reads changed.
    void LayoutChanged() {
        ++m_version;
        NoteOwnVisualChange();
    }
    void EnsureParsed() const;
    const std::string& FontFile() const;
    // Breaks the parsed text into lines at `scale` x its sizes, wrapping at
    // maxWidth (no wrap when negative); with `out` also places every glyph
    // (lines get their sizes, not yet their alignment).
    Measure MeasureAt(float scale, float maxWidth, Layout* out = nullptr) const;
    float RectWidth() const;
    // Layout passes on m_layout after the lines are placed.
    void ApplyEllipsis(float width) const;
    void OrderRightToLeft(int lineIndex) const;
    float RectHeight() const;

    // What drawing an unchanged text reads comes first: the layout and what
    // tells that it is current, and the per-character motion.
    uint64_t m_version = 1;                // rises on every change of text or settings
    mutable uint64_t m_layoutVersion = 0;  // m_version the layout was made for
    mutable uint64_t m_layoutStamp = 0;
    mutable Rect m_layoutRect;
    mutable Layout m_layout;
    std::vector<Vector2> m_characterOffsets;
    std::vector<float> m_characterRotations;
    bool m_hasGradient = false;

    std::string m_text;
    std::shared_ptr<const engine::Font> m_font;
    float m_fontSize = 36;
    FontStyles m_fontStyle = FontStyles::Normal;
    bool m_autoSize = false;
    float m_fontSizeMin = 18;
    float m_fontSizeMax = 72;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_wordWrap = true;
    OverflowMode m_overflow = OverflowMode::Overflow;
    float m_lineSpacing = 0;
    bool m_richText = true;
    bool m_rightToLeft = false;
    std::shared_ptr<const TextSpriteSet> m_spriteSet;
    engine::Color m_gradientTop;
    engine::Color m_gradientBottom;

    mutable bool m_parsedValid = false;
    mutable ParsedRichText m_parsed;
    mutable bool m_warnedMissing = false;

    mutable float m_fittedSize = 0;
    mutable uint64_t m_fittedVersion = 0;
    mutable float m_fittedWidth = 0;
    mutable float m_fittedHeight = 0;
};

}  // namespace engine
