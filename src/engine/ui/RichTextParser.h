#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct TextSpriteSet;

// One element of a parsed text: a code point, a line break or an inline
// sprite, with the style in force where it stands.
struct TextElement {
    enum class Kind { Character, LineBreak, Sprite };
    Kind kind = Kind::Character;
    char32_t codePoint = 0;
    int spriteIndex = -1;
    float size = 0;
    bool bold = false;
    bool italic = false;
    Color color;
};

// The result of parsing: the elements, the text without tags, and the
// sprite tags that named no sprite of the set.
struct ParsedRichText {
    std::vector<TextElement> elements;
    std::string plainText;
    std::vector<std::string> missingSprites;
};

// The base style a text starts with.
struct TextStyle {
    float size = 36;
    bool bold = false;
    bool italic = false;
    Color color;
};

// Parses a text's rich-text tags (case-insensitive names):
//   <b> </b>  <i> </i>  <size=N> <size=N%> </size>  <color=#RRGGBB[AA]> </color>
//   <br>  <sprite=N> <sprite index=N> <sprite name="x"> <sprite=x> (x not a number
//   is a name; <sprite=0> is the set's first sprite)
//   <noparse> </noparse>: everything between shows as written (Escape)
// A tag that is not one of these, or has a malformed value, shows literally.
// A closing tag with nothing open is dropped; unclosed tags run to the end.
// A sprite missing from the set (or with no set) is left out and reported.
// "\n" is a line break too. With richText false everything shows as
// written. Never fails; malformed UTF-8 reads as U+FFFD.
class RichTextParser {
public:
    static ParsedRichText Parse(std::string_view text, bool richText, const TextStyle& base,
                                const TextSpriteSet* sprites);
    // text as a span that Parse shows exactly as written, tags and all, to
    // put text from outside (a player's name) into a rich text. Any
    // "</noparse>" inside text is split so that it cannot end the span.
    static std::string Escape(std::string_view text);
};

}  // namespace engine
