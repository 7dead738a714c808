/*
 * Turns rich text into a flat list of styled elements, and wraps text so that it shows unchanged.
 * Parse decodes the UTF-8 once, then a Parser walks the code points from left to right: a
 * recognised tag changes the style state or adds an element, and anything else becomes a literal.
 * Push stamps the style in force onto the new element, so later tags do not affect what was
 * already emitted. Tag values go through small parsers that return nullopt on bad input, which
 * makes the tag show as text. Escape relies on how Run treats noparse spans, so the two must
 * change together.
 */
#include "engine/ui/RichTextParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/assets/TextSpriteSet.h"
#include "engine/core/Text.h"
#include "engine/ui/Utf8Encode.h"

namespace engine {

namespace {

// Gives one byte per code point, so positions in the result match those in the input; the sprite
// branch of Tag depends on that. Non-ASCII becomes '?', which matches no tag name.
std::string Lower(std::u32string_view s) {
    std::string out;
    for (char32_t c : s)
        out.push_back(c < 128 ? static_cast<char>(std::tolower(static_cast<int>(c))) : '?');
    return out;
}

// Keeps case, unlike Lower. The '?' put in for a non-ASCII character makes ParseNumber, ParseIndex
// and ParseColor reject the value.
std::string Ascii(std::u32string_view s) {
    std::string out;
    for (char32_t c : s)
        out.push_back(c < 128 ? static_cast<char>(c) : '?');
    return out;
}

std::string Utf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s)
        AppendUtf8(out, c);
    return out;
}

// Accepts 0 to 100000 and needs the whole string to be the number, so "12px" fails at ptr != end.
// Written as !(value >= 0), the test also turns away NaN, which value < 0 would let through.
std::optional<float> ParseNumber(const std::string& s) {
    if (s.empty())
        return std::nullopt;
    float value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    if (ec != std::errc() || ptr != end || !(value >= 0) || value > 100000)
        return std::nullopt;
    return value;
}

// Nine digits always fit an int. A longer run of digits gives nullopt, so SpriteTag takes
// "1234567890" after "=" as a name.
std::optional<int> ParseIndex(const std::string& s) {
    if (s.empty() || s.size() > 9)
        return std::nullopt;
    int value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0)
        return std::nullopt;
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    // The cast to unsigned char keeps tolower defined for bytes above 127 where char is signed.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<Color> ParseColor(const std::string& s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
        return std::nullopt;
    // Alpha stays 1 when the value has six digits. "#FF8000" gives 255/255, 128/255 and 0/255, so
    // about (1, 0.5, 0, 1).
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        const int hi = HexDigit(s[1 + i * 2]);
        const int lo = HexDigit(s[2 + i * 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

constexpr std::u32string_view kNoParseOpen = U"<noparse>";
constexpr std::u32string_view kNoParseClose = U"</noparse>";

// Whether text holds tag (lower-case ASCII) at position, in any case.
bool TagAt(std::u32string_view text, std::size_t position, std::u32string_view tag) {
    // The sizes are unsigned, so position must not exceed text.size(); a larger one would wrap
    // round and pass this test.
    if (text.size() - position < tag.size())
        return false;
    for (std::size_t k = 0; k < tag.size(); ++k) {
        const char32_t c = text[position + k];
        const char32_t lower =
            c < 128 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c;
        if (lower != tag[k])
            return false;
    }
    return true;
}

// The first position at or after from where tag starts, in any case.
std::size_t FindTag(std::u32string_view text, std::size_t from, std::u32string_view tag) {
    for (std::size_t i = from; i < text.size(); ++i)
        if (TagAt(text, i, tag))
            return i;
    return std::u32string_view::npos;
}

// Strips one pair of matching quotes. The size test keeps a lone quote as it is; two quotes with
// nothing between them give an empty string, which SpriteTag refuses as a name.
std::string Unquote(std::string s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// Holds the state of one pass: Run moves m_out away at the end, so each text needs a new Parser.
// The base style is kept by reference and must outlive it.
class Parser {
public:
    Parser(const TextStyle& base, const TextSpriteSet* sprites)
        : m_base(base), m_sprites(sprites) {}

    ParsedRichText Run(std::u32string_view text, bool rich) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (rich && TagAt(text, i, kNoParseOpen)) {
                // Shown as written up to its end tag, or to the end.
                const std::size_t from = i + kNoParseOpen.size();
                const std::size_t end = FindTag(text, from, kNoParseClose);
                const std::size_t stop = end == std::u32string_view::npos ? text.size() : end;
                for (std::size_t k = from; k < stop; ++k)
                    PushLiteral(text[k]);
                i = end == std::u32string_view::npos ? text.size() : end + kNoParseClose.size();
                continue;
            }
            if (rich && text[i] == U'<') {
                // The body runs to the first '>'. If Tag refuses it, just the '<' becomes a
                // literal and scanning resumes right after it, so in "<a<b>" the "<a" shows and
                // the bold tag still works.
                const std::size_t close = text.find(U'>', i + 1);
                if (close != std::u32string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            PushLiteral(text[i]);
            ++i;
        }
        return std::move(m_out);
    }

private:
    void PushLiteral(char32_t cp) {
        if (cp == U'\n')
            Push(TextElement::Kind::LineBreak, U'\n', -1);
        else
            Push(TextElement::Kind::Character, cp, -1);
    }

    // Base bold and italic are OR-ed in, so no tag can switch them off. Sprites add nothing to
    // plainText, so its characters need not line up with the indices of elements.
    void Push(TextElement::Kind kind, char32_t cp, int sprite) {
        TextElement e;
        e.kind = kind;
        e.codePoint = cp;
        e.spriteIndex = sprite;
        e.size = m_sizes.empty() ? m_base.size : m_sizes.back();
        e.bold = m_bold > 0 || m_base.bold;
        e.italic = m_italic > 0 || m_base.italic;
        e.color = m_colors.empty() ? m_base.color : m_colors.back();
        m_out.elements.push_back(e);
        if (kind != TextElement::Kind::Sprite)
            m_out.plainText += Utf8(std::u32string_view(&cp, 1));
    }

    float CurrentSize() const { return m_sizes.empty() ? m_base.size : m_sizes.back(); }

    // Applies a tag's body (between < and >); false when it is not a tag.
    bool Tag(std::u32string_view body) {
        const std::string lower = Lower(body);
        // The comma expression updates the state and then yields true. Bold and italic are
        // counted, so with two b tags open, one closing tag leaves the text bold.
        if (lower == "b")
            return ++m_bold, true;
        // The floor of 0 keeps a stray closing tag from cancelling a bold tag that comes later.
        if (lower == "/b")
            return m_bold = std::max(0, m_bold - 1), true;
        if (lower == "i")
            return ++m_italic, true;
        if (lower == "/i")
            return m_italic = std::max(0, m_italic - 1), true;
        if (lower == "br") {
            Push(TextElement::Kind::LineBreak, U'\n', -1);
            return true;
        }
        if (lower == "/size") {
            if (!m_sizes.empty())
                m_sizes.pop_back();
            return true;
        }
        // Reached when no span is open, since Run itself consumes the tag that ends one.
        if (lower == "/noparse")
            return true;
        if (lower == "/color") {
            if (!m_colors.empty())
                m_colors.pop_back();
            return true;
        }
        const std::string raw = Ascii(body);
        if (lower.rfind("size=", 0) == 0) {
            std::string value = raw.substr(5);
            const bool percent = !value.empty() && value.back() == '%';
            if (percent)
                value.pop_back();
            const std::optional<float> n = ParseNumber(value);
            if (!n)
                return false;
            // A percentage scales the size in force, not the base: at base 36, "size=50%" gives
            // 18, and a second one nested in it gives 9.
            m_sizes.push_back(percent ? CurrentSize() * *n / 100.0f : *n);
            return true;
        }
        if (lower.rfind("color=", 0) == 0) {
            const std::optional<Color> c = ParseColor(Unquote(raw.substr(6)));
            if (!c)
                return false;
            m_colors.push_back(*c);
            return true;
        }
        // Both strings skip the same six characters. lowerRest serves to recognise the form, while
        // rest keeps the case and the non-ASCII letters of a sprite name.
        if (lower.rfind("sprite", 0) == 0)
            return SpriteTag(body.substr(6), lower.substr(6));
        return false;
    }

    // False means the tag is malformed and shows literally; a well-formed tag returns true even
    // when its sprite is missing. The index and name forms need exactly one space after "sprite".
    bool SpriteTag(std::u32string_view rest, const std::string& lowerRest) {
        std::string name;
        std::optional<int> index;
        if (lowerRest.rfind("=", 0) == 0) {
            const std::string value = Unquote(Utf8(rest.substr(1)));
            // The quotes come off before the index test, so a quoted 3 is index 3 as well. A value
            // that is no index, such as "-1", becomes a name.
            index = ParseIndex(value);
            if (!index) {
                if (value.empty())
                    return false;
                name = value;
            }
        } else if (lowerRest.rfind(" index=", 0) == 0) {
            index = ParseIndex(Unquote(Ascii(rest.substr(7))));
            if (!index)
                return false;
        } else if (lowerRest.rfind(" name=", 0) == 0) {
            name = Unquote(Utf8(rest.substr(6)));
            if (name.empty())
                return false;
        } else {
            return false;
        }
        // Stays -1 without a set or with an index past its end; the tag is then listed in
        // missingSprites and adds no element.
        int found = -1;
        if (index) {
            if (m_sprites && *index < static_cast<int>(m_sprites->sprites.size()))
                found = *index;
        } else if (m_sprites) {
            found = m_sprites->IndexOf(name);
        }
        if (found < 0)
            m_out.missingSprites.push_back(index ? std::to_string(*index) : name);
        else
            Push(TextElement::Kind::Sprite, 0, found);
        return true;
    }

    const TextStyle& m_base;
    const TextSpriteSet* m_sprites;
    ParsedRichText m_out;
    int m_bold = 0;
    int m_italic = 0;
    // Values of the open size tags, innermost last; empty means the base size holds. m_colors
    // works the same way.
    std::vector<float> m_sizes;
    std::vector<Color> m_colors;
};

}  // namespace

ParsedRichText RichTextParser::Parse(std::string_view text, bool richText, const TextStyle& base,
                                     const TextSpriteSet* sprites) {
    // The Parser reads this string through a view, so it has to live until Run returns.
    const std::u32string decoded = Utf8Decode(text);
    return Parser(base, sprites).Run(decoded, richText);
}

std::string RichTextParser::Escape(std::string_view text) {
    const std::u32string decoded = Utf8Decode(text);
    const std::u32string_view view(decoded);
    std::string out = "<noparse>";
    std::size_t from = 0;
    // "</noparse>" inside: its "<" ends the span (shown), a new span shows
    // the rest of it.
    for (std::size_t at = FindTag(view, 0, kNoParseClose); at != std::u32string_view::npos;
         at = FindTag(view, at + 1, kNoParseClose)) {
        // Copies up to and including the '<' of the inner closing tag. For "a</noparse>b" the
        // first span shows "a<" and the second "/noparse>b", which together read as the input.
        out += Utf8(view.substr(from, at + 1 - from));
        out += "</noparse><noparse>";
        from = at + 1;
    }
    out += Utf8(view.substr(from));
    out += "</noparse>";
    return out;
}

}  // namespace engine
