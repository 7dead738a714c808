#pragma once

#include <filesystem>
#include <vector>

#include "engine/ui/RichTextParser.h"

namespace engine {

class Text;

// Where each character and inline sprite of a Text goes in its local
// rectangle. The line breaking is the Text's own (the same rules and the
// same font metrics as its PreferredWidth and PreferredHeight), so what is
// drawn matches what layout measured. Positions are local UI units, y up.
class TextLayout {
public:
    struct Glyph {
        TextElement element;  // size already scaled to the fitted font size
        float x = 0;          // left edge of the pen position on its line
        float advance = 0;
        int line = 0;
    };
    struct Line {
        float left = 0;     // x where the line starts (after alignment)
        float top = 0;      // y of the line's top edge
        float height = 0;   // line height plus line spacing
        float maxSize = 0;  // the largest font size on the line
        float width = 0;
        bool visible = true;  // false for lines Truncate or Ellipsis cut off
    };

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    // The font file the text uses.
    std::filesystem::path fontFile;

    // The layout of `text` in its rectangle now. Empty without a
    // RectTransform or without elements.
    static TextLayout Lay(const Text& text);
};

}  // namespace engine
