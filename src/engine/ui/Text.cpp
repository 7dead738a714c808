/*
 * Turns a string with tags into glyphs and lines placed in a rectangle, and answers the size
 * questions that UI layout asks. The text is parsed into elements, MeasureAt breaks them into
 * lines, and CurrentLayout aligns those lines, applies the overflow mode and reorders
 * right-to-left text. Work is lazy: setters mark results stale through m_version and
 * m_parsedValid, and const getters refresh the mutable caches when asked. EffectiveFontSize probes
 * sizes with the same MeasureAt that places the glyphs, so fitting and drawing agree on line
 * breaks. Per-character offsets, turns and the gradient leave m_version alone, so they cost no new
 * layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Font.h"
#include "engine/assets/TextSpriteSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RightToLeftOrder.h"
#include "engine/core/Text.h"
#include "engine/ui/FontMetrics.h"

namespace engine {

namespace {

// Shared by all texts and raised by CurrentLayout only when it really computes, not when it
// returns the kept layout.
int64_t g_layoutCount = 0;
// Raised before use, so the first stamp is 1 and a text's m_layoutStamp of 0 means it was never
// laid out.
uint64_t g_layoutStamps = 0;

}  // namespace

// For settings that can alter the elements or the measured size: drops the parse, makes the kept
// layout and fitted size stale through m_version, and asks for a new layout pass. Settings that
// only move finished lines use LayoutChanged, which keeps the parse and requests no pass.
void Text::Changed() {
    m_parsedValid = false;
    ++m_version;
    NoteOwnVisualChange();
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    // Setting the same string again costs nothing, so callers may do it each frame. The font, size
    // and style setters have no such test and make the layout stale even for an equal value.
    if (text == m_text)
        return;
    m_text = std::move(text);
    // A new text may warn about a missing sprite again; EnsureParsed sets the flag once it has
    // warned.
    m_warnedMissing = false;
    Changed();
}

void Text::SetFont(std::shared_ptr<const engine::Font> font) {
    m_font = std::move(font);
    Changed();
}

void Text::SetFontSize(float size) {
    // A negative size becomes 0. Code that divides by m_fontSize tests for 0 first.
    m_fontSize = std::max(size, 0.0f);
    Changed();
}

void Text::SetFontStyle(FontStyles style) {
    m_fontStyle = style;
    Changed();
}

void Text::SetAutoSize(bool value) {
    m_autoSize = value;
    Changed();
}

void Text::SetFontSizeMin(float size) {
    m_fontSizeMin = std::max(size, 0.0f);
    Changed();
}

void Text::SetFontSizeMax(float size) {
    m_fontSizeMax = std::max(size, 0.0f);
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    m_alignment = alignment;
    LayoutChanged();
}

// TextAnchor is read as a 3 by 3 grid numbered row by row: the remainder by 3 is the column and
// the quotient the row. Value 5 gives column 2 (Right) and row 1 (Middle). The order of both
// alignment enums must match this.
Text::HorizontalAlignment Text::GetHorizontalAlignment() const {
    return static_cast<HorizontalAlignment>(static_cast<int>(m_alignment) % 3);
}

void Text::SetHorizontalAlignment(HorizontalAlignment alignment) {
    // Keeps the row and replaces the column: from value 7 (row 2, column 1), setting Right gives 2
    // * 3 + 2 = 8.
    const int row = static_cast<int>(m_alignment) / 3;
    m_alignment = static_cast<TextAnchor>(row * 3 + static_cast<int>(alignment));
    LayoutChanged();
}

Text::VerticalAlignment Text::GetVerticalAlignment() const {
    return static_cast<VerticalAlignment>(static_cast<int>(m_alignment) / 3);
}

void Text::SetVerticalAlignment(VerticalAlignment alignment) {
    const int column = static_cast<int>(m_alignment) % 3;
    m_alignment = static_cast<TextAnchor>(static_cast<int>(alignment) * 3 + column);
    LayoutChanged();
}

void Text::SetWordWrap(bool value) {
    m_wordWrap = value;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    m_lineSpacing = spacing;
    Changed();
}

void Text::SetRichText(bool value) {
    m_richText = value;
    Changed();
}

void Text::SetSpriteSet(std::shared_ptr<const TextSpriteSet> set) {
    m_spriteSet = std::move(set);
    m_warnedMissing = false;
    Changed();
}

// Returns a reference, either into the font held by m_font or to a default looked up once per
// process, so it must not be kept across SetFont.
const std::string& Text::FontFile() const {
    static const std::string defaultFile = FontMetrics::DefaultFontFile().string();
    if (m_font && !m_font->File().empty())
        return m_font->File().native();
    return defaultFile;
}

// Parses only when something dropped the parse. Element sizes are stored unscaled, relative to
// m_fontSize, so a new rectangle or fitted size needs no new parse.
void Text::EnsureParsed() const {
    if (m_parsedValid)
        return;
    TextStyle base;
    base.size = m_fontSize;
    base.bold = m_fontStyle == FontStyles::Bold || m_fontStyle == FontStyles::BoldAndItalic;
    base.italic = m_fontStyle == FontStyles::Italic || m_fontStyle == FontStyles::BoldAndItalic;
    base.color = Color();
    m_parsed = RichTextParser::Parse(m_text, m_richText, base, m_spriteSet.get());
    m_parsedValid = true;
    // Only the first missing name is reported. The flag outlives the parse, so a change of font or
    // size parses again without repeating the warning.
    if (!m_parsed.missingSprites.empty() && !m_warnedMissing) {
        m_warnedMissing = true;
        Log::Warn("Text on '" + GameObject().Path() + "' shows no sprite for '" +
                  m_parsed.missingSprites.front() + "': it is not in the text's sprite set");
    }
}

const ParsedRichText& Text::Parsed() const {
    EnsureParsed();
    return m_parsed;
}

const std::string& Text::ParsedText() const {
    return Parsed().plainText;
}

int Text::CharacterCount() const {
    return static_cast<int>(Parsed().elements.size());
}

// Parses at once. The raised version also makes the kept layout and the fitted size stale, and
// they are computed again when next asked for.
void Text::ForceLayout() {
    m_parsedValid = false;
    ++m_version;
    EnsureParsed();
}

// Without a RectTransform the width is 0, which MeasureAt takes as a real wrap limit; only a
// negative limit turns wrapping off.
float Text::RectWidth() const {
    const engine::RectTransform* rect = RectTransform();
    return rect ? rect->Rect().width : 0;
}

float Text::RectHeight() const {
    const engine::RectTransform* rect = RectTransform();
    return rect ? rect->Rect().height : 0;
}

// Walks the elements once, filling a line until a break or the limit ends it. An empty text gives
// 0 lines and no height. It must work from m_fontSize and scale, not from EffectiveFontSize, which
// calls it while searching for a size.
Text::Measure Text::MeasureAt(float scale, float maxWidth, Layout* out) const {
    EnsureParsed();
    const std::filesystem::path file = FontFile();
    Measure m;
    if (m_parsed.elements.empty())
        return m;
    const float baseSize = m_fontSize * scale;
    // The glyphs of the line being filled start at lineStart in out->glyphs;
    // breakAt is the index there of its last space.
    std::size_t lineStart = 0;
    std::size_t breakAt = 0;
    auto endLine = [&](float width, float maxSize) {
        // A line can end with no size recorded, for instance when the text starts with a space and
        // wraps there; the base size then gives it a height. Line spacing is in hundredths of the
        // size: 50 at size 20 adds 10 units.
        const float size = maxSize > 0 ? maxSize : baseSize;
        const float height =
            FontMetrics::LineHeight(file, size, false, false) + m_lineSpacing * size / 100;
        m.width = std::max(m.width, width);
        m.height += height;
        // Until this step m.lines is the index of the line being filled, which is why glyphs take
        // it as their line.
        ++m.lines;
        if (out) {
            LaidLine line;
            line.maxSize = size;
            line.width = width;
            line.height = height;
            out->lines.push_back(line);
        }
    };
    // A line breaks before a non-space that would pass maxWidth, at the last
    // space when there is one (the space stays behind, uncounted), else
    // right there.
    float lineWidth = 0;
    float lineMax = 0;
    // Width of the line before its last space, or -1 while it has none. A width of 0 is a valid
    // break, so 0 cannot serve as the marker.
    float breakWidth = -1;
    float breakMax = 0;
    // Width and largest size of what follows the last space: the part that is carried to the next
    // line when the line breaks there.
    float afterWidth = 0;
    float afterMax = 0;
    for (const TextElement& e : m_parsed.elements) {
        const float size = e.size * scale;
        if (e.kind == TextElement::Kind::LineBreak) {
            // An empty line has no largest size, so the break's own size gives its height. A line
            // break stores no glyph, so after one the glyph indices no longer match the element
            // indices.
            endLine(lineWidth, lineMax > 0 ? lineMax : size);
            lineWidth = lineMax = afterWidth = afterMax = 0;
            breakWidth = -1;
            if (out)
                lineStart = out->glyphs.size();
            continue;
        }
        const bool space = e.kind == TextElement::Kind::Character && IsWhiteSpace(e.codePoint);
        const float advance = e.kind == TextElement::Kind::Sprite
                                  ? size
                                  : FontMetrics::Advance(file, size, e.bold, e.italic, e.codePoint);
        // Spaces never cause a wrap, and the first element of a line is placed even when it is too
        // wide, since breaking before it would only leave an empty line. The 0.01 absorbs
        // rounding, so text measured at exactly its own width does not wrap.
        if (maxWidth >= 0 && !space && lineWidth > 0 && lineWidth + advance > maxWidth + 0.01f) {
            if (breakWidth >= 0) {
                endLine(breakWidth, breakMax);
                lineWidth = afterWidth;
                lineMax = afterMax;
                if (out) {
                    // What follows the space moves to the new line's start.
                    lineStart = breakAt + 1;
                    const float shift =
                        lineStart < out->glyphs.size() ? out->glyphs[lineStart].x : 0;
                    // The moved glyphs were stored with the old line's index and positions.
                    // endLine has already raised m.lines, so it now names their new line.
                    for (std::size_t i = lineStart; i < out->glyphs.size(); ++i) {
                        out->glyphs[i].x -= shift;
                        out->glyphs[i].line = m.lines;
                    }
                }
            } else {
                endLine(lineWidth, lineMax);
                lineWidth = lineMax = afterWidth = afterMax = 0;
                if (out)
                    lineStart = out->glyphs.size();
            }
            breakWidth = -1;
        }
        if (space) {
            // Taken before the space's own advance is added. In a run of spaces the last one wins,
            // so the earlier ones still count in the width.
            breakWidth = lineWidth;
            breakMax = lineMax;
            if (out)
                breakAt = out->glyphs.size();
        }
        if (out) {
            LaidGlyph glyph;
            glyph.element = e;
            // The glyph carries the scaled size, while the parsed element keeps the original one
            // for other scales.
            glyph.element.size = size;
            glyph.x = lineWidth;
            glyph.advance = advance;
            glyph.line = m.lines;
            out->glyphs.push_back(glyph);
        }
        lineWidth += advance;
        lineMax = std::max(lineMax, size);
        if (space) {
            afterWidth = afterMax = 0;
        } else {
            afterWidth += advance;
            afterMax = std::max(afterMax, size);
        }
    }
    // Closes the last line, which no break ended. A text ending in a line break thus gets one
    // more, empty line, and spaces at the very end count in the width.
    endLine(lineWidth, lineMax);
    return m;
}

const Text::Layout& Text::CurrentLayout() const {
    return CurrentLayout(RectTransform());
}

// The transform must be the text's own: the fitted size is worked out from RectTransform(),
// whatever is passed here.
const Text::Layout& Text::CurrentLayout(const engine::RectTransform* transform) const {
    const Rect rect = transform ? transform->Rect() : Rect{};
    // The version covers text and settings, but the rectangle changes without raising it and has
    // to be compared itself.
    if (m_layoutVersion == m_version && m_layoutRect == rect && m_layoutStamp != 0)
        return m_layout;
    ++g_layoutCount;
    // Stamped before the early return below, so an empty layout is also kept and not computed
    // again on the next call.
    m_layoutStamp = ++g_layoutStamps;
    m_layoutVersion = m_version;
    m_layoutRect = rect;
    m_layout.glyphs.clear();
    m_layout.lines.clear();
    m_layout.fontFile = FontFile();
    EnsureParsed();
    if (!transform || m_parsed.elements.empty())
        return m_layout;
    // Ratio of the size in use to the set size: 18 fitted from 36 gives 0.5, and a part tagged at
    // 72 is laid out at 36. A set size of 0 would divide by zero, so it takes 1.
    const float scale = m_fontSize > 0 ? EffectiveFontSize() / m_fontSize : 1;
    MeasureAt(scale, m_wordWrap ? rect.width : -1, &m_layout);

    float total = 0;
    for (const LaidLine& line : m_layout.lines)
        total += line.height;
    // Y points up, so lines are stacked downwards from the top edge. A block of 40 in a height of
    // 100 starts 30 below the edge when in the middle.
    float top = rect.y + rect.height;
    switch (GetVerticalAlignment()) {
        case VerticalAlignment::Top:
            break;
        case VerticalAlignment::Middle:
            top -= (rect.height - total) / 2;
            break;
        case VerticalAlignment::Bottom:
            top = rect.y + total;
            break;
    }
    const bool cut = m_overflow != OverflowMode::Overflow;
    for (LaidLine& line : m_layout.lines) {
        line.top = top;
        // From here top is the lower edge of this line and the upper edge of the next, which the
        // visibility test relies on.
        top -= line.height;
        switch (GetHorizontalAlignment()) {
            case HorizontalAlignment::Left:
                line.left = rect.x;
                break;
            case HorizontalAlignment::Center:
                line.left = rect.x + (rect.width - line.width) / 2;
                break;
            case HorizontalAlignment::Right:
                line.left = rect.x + rect.width - line.width;
                break;
        }
        // Both edges count, as bottom or middle alignment can push lines out above the rectangle.
        // Hidden lines keep their glyphs, so whoever draws has to test this flag.
        line.visible = !cut || (top >= rect.y - 0.01f && line.top <= rect.y + rect.height + 0.01f);
    }
    // Must come before the right-to-left pass: the cut expects glyphs in reading order with x
    // rising, and the reordering needs the shortened line's width and its ellipsis.
    if (m_overflow == OverflowMode::Ellipsis)
        ApplyEllipsis(rect.width);
    if (m_rightToLeft) {
        for (std::size_t i = 0; i < m_layout.lines.size(); ++i)
            OrderRightToLeft(static_cast<int>(i));
    }
    return m_layout;
}

// Rewrites lines that are too wide, and the last visible line when more follow. It changes the
// glyph list, so each line's range is searched again by line index instead of being kept.
void Text::ApplyEllipsis(float width) const {
    std::vector<LaidGlyph>& glyphs = m_layout.glyphs;
    std::vector<LaidLine>& lines = m_layout.lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LaidLine& line = lines[i];
        if (!line.visible)
            continue;
        const bool lastShown = i + 1 == lines.size() || !lines[i + 1].visible;
        const bool textFollows = lastShown && i + 1 < lines.size();
        if (line.width <= width + 0.01f && !textFollows)
            continue;
        // Glyphs of line i, in order: [begin, end).
        std::size_t begin = 0;
        while (begin < glyphs.size() && glyphs[begin].line < static_cast<int>(i))
            ++begin;
        std::size_t end = begin;
        while (end < glyphs.size() && glyphs[end].line == static_cast<int>(i))
            ++end;
        // The ellipsis takes the style of the line's last glyph or, on an empty line, of the glyph
        // before it. With neither, only a size is filled in.
        TextElement dots = end > begin ? glyphs[end - 1].element
                           : begin > 0 ? glyphs[begin - 1].element
                                       : TextElement{};
        if (end == begin && begin == 0)
            dots.size = line.maxSize > 0 ? line.maxSize : m_fontSize;
        // The copied element may be an inline sprite, so its kind and sprite index are replaced as
        // well.
        dots.kind = TextElement::Kind::Character;
        dots.codePoint = U'\u2026';
        dots.spriteIndex = -1;
        const float dotsAdvance =
            FontMetrics::Advance(m_layout.fontFile, dots.size, dots.bold, dots.italic, U'\u2026');
        // Cut whole characters until the rest and the ellipsis fit, and drop
        // the spaces the cut leaves at the end.
        std::size_t keep = end;
        auto rightEdge = [&](std::size_t n) {
            return n > begin ? glyphs[n - 1].x + glyphs[n - 1].advance : 0.0f;
        };
        // In a width of 50 with advances of 10, a line of six glyphs keeps four: the ellipsis
        // starts at 40 and ends at 50. If there is no room at all, keep stops at begin and the
        // ellipsis stands alone.
        while (keep > begin && rightEdge(keep) + dotsAdvance > width + 0.01f)
            --keep;
        while (keep > begin && (glyphs[keep - 1].element.kind == TextElement::Kind::LineBreak ||
                                (glyphs[keep - 1].element.kind == TextElement::Kind::Character &&
                                 IsWhiteSpace(glyphs[keep - 1].element.codePoint))))
            --keep;
        LaidGlyph ellipsis;
        ellipsis.element = dots;
        ellipsis.x = rightEdge(keep);
        ellipsis.advance = dotsAdvance;
        ellipsis.line = static_cast<int>(i);
        glyphs.erase(glyphs.begin() + static_cast<std::ptrdiff_t>(keep),
                     glyphs.begin() + static_cast<std::ptrdiff_t>(end));
        glyphs.insert(glyphs.begin() + static_cast<std::ptrdiff_t>(keep), ellipsis);
        const float newWidth = ellipsis.x + dotsAdvance;
        // Keep the alignment: the line moves by its share of the lost width.
        const float share = GetHorizontalAlignment() == HorizontalAlignment::Left     ? 0.0f
                            : GetHorizontalAlignment() == HorizontalAlignment::Center ? 0.5f
                                                                                      : 1.0f;
        // A centred line cut from 60 to 50 moves right by 5. When the ellipsis makes a fitting
        // line wider, the difference is negative and the line moves left.
        line.left += (line.width - newWidth) * share;
        line.width = newWidth;
        if (lastShown) {
            // Nothing after the ellipsis is drawn.
            for (std::size_t j = i + 1; j < lines.size(); ++j)
                lines[j].visible = false;
            break;
        }
    }
}

// Gives the glyphs of one line new x positions but leaves their order in the list, so an index
// still means the same character to offsets and to CharacterRect.
void Text::OrderRightToLeft(int lineIndex) const {
    std::vector<LaidGlyph>& glyphs = m_layout.glyphs;
    std::size_t begin = 0;
    while (begin < glyphs.size() && glyphs[begin].line < lineIndex)
        ++begin;
    std::size_t end = begin;
    while (end < glyphs.size() && glyphs[end].line == lineIndex)
        ++end;
    const float width = m_layout.lines[static_cast<std::size_t>(lineIndex)].width;
    std::vector<RightToLeftOrder::Kind> kinds;
    kinds.reserve(end - begin);
    for (std::size_t k = begin; k < end; ++k) {
        const TextElement& e = glyphs[k].element;
        // Anything that is not a character, such as an inline sprite, takes part in the
        // right-to-left flow.
        kinds.push_back(e.kind == TextElement::Kind::Character
                            ? RightToLeftOrder::KindOf(e.codePoint)
                            : RightToLeftOrder::Kind::RightToLeft);
    }
    // Blocks in reading order from the right edge, each in its own order.
    float pen = width;
    for (const RightToLeftOrder::Block& block : RightToLeftOrder::Blocks(kinds)) {
        float blockWidth = 0;
        for (std::size_t k = begin + block.begin; k < begin + block.end; ++k)
            blockWidth += glyphs[k].advance;
        // Blocks of widths 30, 20 and 10 on a line of 60 start at x 30, 10 and 0. Inside a block
        // the glyphs run left to right from that start.
        pen -= blockWidth;
        float x = pen;
        for (std::size_t k = begin + block.begin; k < begin + block.end; ++k) {
            glyphs[k].x = x;
            x += glyphs[k].advance;
        }
    }
}

namespace {

// Per-character values kept sparse: past the end reads as the default, and
// setting the default there stores nothing. Returns whether a value changed.
template <typename T>
bool SetPerCharacter(std::vector<T>& values, int index, T value) {
    if (index < 0)
        return false;
    const auto i = static_cast<std::size_t>(index);
    if (i >= values.size()) {
        if (value == T{})
            return false;
        // The gap is filled with defaults: setting index 4 in a list of 2 makes it 5 long, with
        // entries 2 and 3 at zero.
        values.resize(i + 1);
    }
    if (values[i] == value)
        return false;
    values[i] = value;
    return true;
}

template <typename T>
T PerCharacter(const std::vector<T>& values, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= values.size())
        return {};
    return values[static_cast<std::size_t>(index)];
}

// Returns whether there was anything to clear.
template <typename T>
bool ClearPerCharacter(std::vector<T>& values) {
    if (values.empty())
        return false;
    values.clear();
    return true;
}

}  // namespace

void Text::SetCharacterOffset(int index, Vector2 offset) {
    if (SetPerCharacter(m_characterOffsets, index, offset))
        NoteOwnVisualChange();
}

Vector2 Text::CharacterOffset(int index) const {
    return PerCharacter(m_characterOffsets, index);
}

void Text::SetColorGradient(engine::Color top, engine::Color bottom) {
    // The flag is part of the test because clearing keeps the old colours; without it, setting the
    // same gradient again after a clear would do nothing.
    if (m_hasGradient && top == m_gradientTop && bottom == m_gradientBottom)
        return;
    m_hasGradient = true;
    m_gradientTop = top;
    m_gradientBottom = bottom;
    NoteOwnVisualChange();
}

void Text::ClearColorGradient() {
    if (!m_hasGradient)
        return;
    m_hasGradient = false;
    NoteOwnVisualChange();
}

void Text::ClearCharacterOffsets() {
    // Entries set back to zero stay in the list, so clearing can report a change even when no
    // offset was visible.
    if (ClearPerCharacter(m_characterOffsets))
        NoteOwnVisualChange();
}

void Text::SetCharacterRotation(int index, float degrees) {
    if (SetPerCharacter(m_characterRotations, index, degrees))
        NoteOwnVisualChange();
}

float Text::CharacterRotation(int index) const {
    return PerCharacter(m_characterRotations, index);
}

void Text::ClearCharacterRotations() {
    if (ClearPerCharacter(m_characterRotations))
        NoteOwnVisualChange();
}

// The index counts laid-out glyphs, not parsed elements. The character's rotation is not included,
// and glyphs on hidden lines still return their box.
Rect Text::CharacterRect(int index) const {
    const Layout& layout = CurrentLayout();
    if (index < 0 || static_cast<std::size_t>(index) >= layout.glyphs.size())
        return {};
    const LaidGlyph& g = layout.glyphs[static_cast<std::size_t>(index)];
    const LaidLine& line = layout.lines[static_cast<std::size_t>(g.line)];
    const Vector2 offset = CharacterOffset(index);
    // The rectangle starts at its lower edge: a line with top 70 and height 20 gives y 50.
    return {line.left + g.x + offset.x, line.top - line.height + offset.y, g.advance, line.height};
}

int64_t Text::LayoutCount() {
    return g_layoutCount;
}

uint64_t Text::LayoutStamp() const {
    // Brings the layout up to date first; otherwise a cache could match the stamp of a stale
    // layout.
    CurrentLayout();
    return m_layoutStamp;
}

float Text::EffectiveFontSize() const {
    if (!m_autoSize || m_fontSize <= 0)
        return m_fontSize;
    const float width = RectWidth();
    const float height = RectHeight();
    // m_version starts at 1 and m_fittedVersion at 0, so the first call cannot match by accident.
    if (m_fittedVersion == m_version && m_fittedWidth == width && m_fittedHeight == height)
        return m_fittedSize;
    // Rounds inwards to whole sizes and accepts the limits in either order. If no whole size lies
    // between them, as with 18.2 and 18.7, the search is skipped and the result is lo, here 19.
    const int lo = static_cast<int>(std::ceil(std::min(m_fontSizeMin, m_fontSizeMax)));
    const int hi = static_cast<int>(std::floor(std::max(m_fontSizeMin, m_fontSizeMax)));
    auto fits = [&](int size) {
        const Measure m = MeasureAt(static_cast<float>(size) / m_fontSize, m_wordWrap ? width : -1);
        return m.width <= width + 0.01f && m.height <= height + 0.01f;
    };
    int best = lo;
    int a = lo;
    int b = hi;
    // Halves the range, taking it that sizes below a fitting one fit too. From 18 to 72 it tries
    // 45 first, then 46 to 72 or 18 to 44, and needs at most six measurements.
    while (a <= b) {
        const int mid = a + (b - a) / 2;
        if (fits(mid)) {
            best = mid;
            a = mid + 1;
        } else {
            b = mid - 1;
        }
    }
    m_fittedSize = static_cast<float>(best);
    m_fittedVersion = m_version;
    m_fittedWidth = width;
    m_fittedHeight = height;
    return m_fittedSize;
}

// Counts lines by measuring again, so lines that Truncate or Ellipsis hides are included.
int Text::LineCount() const {
    const float scale = m_fontSize > 0 ? EffectiveFontSize() / m_fontSize : 1;
    return MeasureAt(scale, m_wordWrap ? RectWidth() : -1).lines;
}

float Text::PreferredWidth() const {
    const float scale = m_fontSize > 0 ? EffectiveFontSize() / m_fontSize : 1;
    // The limit of -1 turns wrapping off, so only line breaks in the text end a line. With
    // AutoSize the result still depends on the current rectangle, through the fitted size.
    return MeasureAt(scale, -1).width;
}

// Wraps at the current width, so the width has to be settled before this height is read.
float Text::PreferredHeight() const {
    const float scale = m_fontSize > 0 ? EffectiveFontSize() / m_fontSize : 1;
    return MeasureAt(scale, m_wordWrap ? RectWidth() : -1).height;
}

}  // namespace engine
