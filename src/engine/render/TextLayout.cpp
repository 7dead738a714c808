/*
 * Breaks a parsed rich text into lines and places its glyphs and lines inside the text's
 * rectangle. A first pass walks the scaled elements, gathers glyphs for the current line and hands
 * them to endLine at an explicit break, at a wrap and at the end. A second pass needs the height
 * of every line, since vertical alignment depends on their total, and sets each line's top, left
 * and visibility. Glyph x stays relative to its line's left, so alignment moves lines without
 * touching glyphs.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/assets/Font.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"

namespace engine {

TextLayout TextLayout::Lay(const Text& text) {
    TextLayout layout;
    const engine::RectTransform* transform = text.RectTransform();
    layout.fontFile = text.Font() && !text.Font()->File().empty() ? text.Font()->File()
                                                                  : FontMetrics::DefaultFontFile();
    const ParsedRichText& parsed = text.Parsed();
    if (!transform || parsed.elements.empty())
        return layout;
    const Rect rect = transform->Rect();
    // A text fitted from size 40 to 30 gives scale 0.75, so an element of size 20 is laid out at
    // 15. A font size of zero or less skips the division.
    const float scale = text.FontSize() > 0 ? text.EffectiveFontSize() / text.FontSize() : 1;
    const float maxWidth = text.WordWrap() ? rect.width : -1;
    const float baseSize = text.FontSize() * scale;
    const std::filesystem::path& file = layout.fontFile;

    // Mirrors Text's measuring: a line breaks before a non-space that would
    // pass maxWidth, at the last space when there is one (the space stays
    // behind, uncounted), else right there.
    std::vector<Glyph> current;
    int breakAt = -1;  // index in `current` of the last space
    float lineWidth = 0, lineMax = 0, breakWidth = -1, breakMax = 0, afterWidth = 0, afterMax = 0;
    // A line without glyphs still gets a height: from the size of the break that ended it, or from
    // baseSize when its largest size is 0.
    auto endLine = [&](std::vector<Glyph> glyphs, float width, float maxSize) {
        Line line;
        line.maxSize = maxSize > 0 ? maxSize : baseSize;
        line.width = width;
        line.height = FontMetrics::LineHeight(file, line.maxSize, false, false) +
                      text.LineSpacing() * line.maxSize / 100;
        const int index = static_cast<int>(layout.lines.size());
        for (Glyph& g : glyphs) {
            g.line = index;
            layout.glyphs.push_back(g);
        }
        layout.lines.push_back(line);
    };
    for (const TextElement& source : parsed.elements) {
        TextElement e = source;
        e.size = source.size * scale;
        if (e.kind == TextElement::Kind::LineBreak) {
            endLine(std::move(current), lineWidth, lineMax > 0 ? lineMax : e.size);
            current.clear();
            lineWidth = lineMax = afterWidth = afterMax = 0;
            breakWidth = -1;
            breakAt = -1;
            continue;
        }
        const bool space = e.kind == TextElement::Kind::Character && IsWhiteSpace(e.codePoint);
        const float advance =
            e.kind == TextElement::Kind::Sprite
                ? e.size
                : FontMetrics::Advance(file, e.size, e.bold, e.italic, e.codePoint);
        // Without lineWidth > 0, a glyph wider than maxWidth at the start of a line would leave an
        // empty line before it.
        if (maxWidth >= 0 && !space && lineWidth > 0 && lineWidth + advance > maxWidth + 0.01f) {
            if (breakWidth >= 0) {
                // With glyphs 10 wide and maxWidth 45, "ab cd" overflows at d: breakAt is 2, the
                // line keeps a, b and the space but counts width 20, and c moves from x 30 to 0,
                // so d lands at 10.
                std::vector<Glyph> rest(current.begin() + breakAt + 1, current.end());
                current.resize(breakAt + 1);
                endLine(std::move(current), breakWidth, breakMax);
                const float shift = rest.empty() ? 0 : rest.front().x;
                for (Glyph& g : rest)
                    g.x -= shift;
                current = std::move(rest);
                lineWidth = afterWidth;
                lineMax = afterMax;
            } else {
                endLine(std::move(current), lineWidth, lineMax);
                current.clear();
                lineWidth = lineMax = afterWidth = afterMax = 0;
            }
            breakWidth = -1;
            breakAt = -1;
        }
        if (space) {
            breakWidth = lineWidth;
            breakMax = lineMax;
            breakAt = static_cast<int>(current.size());
        }
        current.push_back({e, lineWidth, advance, 0});
        lineWidth += advance;
        lineMax = std::max(lineMax, e.size);
        if (space) {
            afterWidth = afterMax = 0;
        } else {
            afterWidth += advance;
            afterMax = std::max(afterMax, e.size);
        }
    }
    endLine(std::move(current), lineWidth, lineMax);

    float total = 0;
    for (const Line& line : layout.lines)
        total += line.height;
    float top = rect.y + rect.height;
    switch (text.GetVerticalAlignment()) {
        case Text::VerticalAlignment::Top:
            break;
        // In a rectangle from y 0 to 100, lines totalling 40 start at 70 and end at 30.
        case Text::VerticalAlignment::Middle:
            top -= (rect.height - total) / 2;
            break;
        case Text::VerticalAlignment::Bottom:
            top = rect.y + total;
            break;
    }
    const bool cut = text.Overflow() != Text::OverflowMode::Overflow;
    for (Line& line : layout.lines) {
        line.top = top;
        top -= line.height;
        switch (text.GetHorizontalAlignment()) {
            case Text::HorizontalAlignment::Left:
                line.left = rect.x;
                break;
            case Text::HorizontalAlignment::Center:
                line.left = rect.x + (rect.width - line.width) / 2;
                break;
            case Text::HorizontalAlignment::Right:
                line.left = rect.x + rect.width - line.width;
                break;
        }
        // By now `top` is this line's bottom edge, so a line shows when all of it fits; 0.01
        // absorbs rounding.
        line.visible = !cut || (top >= rect.y - 0.01f && line.top <= rect.y + rect.height + 0.01f);
    }
    return layout;
}

}  // namespace engine
