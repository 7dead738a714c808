#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The white glyph images of one SDL renderer, packed into atlas textures
// (pages) that every face shares, filled in the order glyphs are first
// drawn: a screen's few dozen faces of a few glyphs each fill a page or two
// rather than a page each, and a text draws with one geometry call per page
// its glyphs lie on. A
// glyph is made on first use and kept until Clear or destruction; the text
// colour is applied when drawing. The faces are FontMetrics' own (the ones
// layout measured), at whole pixel sizes 1..1024. Main thread only; not
// copyable.
class GlyphCache {
public:
    struct Glyph {
        SDL_Texture* texture = nullptr;  // the glyph's atlas page, owned by the cache
        int width = 0;
        int height = 0;
        int offsetX = 0;  // pixels left of the pen position where the image starts
        // The glyph's rectangle on its page, in 0..1 texture coordinates (v down).
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };

    explicit GlyphCache(SDL_Renderer* renderer);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The font at the rounded pixel size, or nullptr when the file cannot
    // be opened (FontMetrics has written the Warn for it already).
    TTF_Font* Font(const std::filesystem::path& file, int pixels, bool bold, bool italic);
    // The glyph of a code point, or nullptr when it has no image (spaces,
    // no font).
    const Glyph* Get(const std::filesystem::path& file, int pixels, bool bold, bool italic,
                     char32_t codePoint);
    // The same for a font from Font (nullptr gives nullptr), for a caller
    // that needs the font as well, so that it is looked up once.
    const Glyph* Get(TTF_Font* font, char32_t codePoint);
    // Frees every page (fonts stay open).
    void Clear();
    // Atlas pages made so far.
    int PageCount() const { return static_cast<int>(m_pages.size()); }

private:
    struct Key {
        TTF_Font* font;
        char32_t codePoint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.font) ^ (std::hash<char32_t>()(k.codePoint) * 31);
        }
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // The shelf being filled: glyphs go left to right on rows.
        int penX = 0;
        int rowY = 0;
        int rowHeight = 0;
    };
    // A page with room for w x h pixels (the one being filled, or a new
    // one); nullptr when SDL cannot make a texture. Sets x, y to the spot.
    Page* Place(int w, int h, int& x, int& y);

    SDL_Renderer* m_renderer;
    std::unordered_map<Key, Glyph, KeyHash> m_glyphs;
    std::vector<Page> m_pages;
    // The page being filled (an index into m_pages).
    static constexpr std::size_t kNoPage = static_cast<std::size_t>(-1);
    std::size_t m_current = kNoPage;
    // The last face asked for: texts mostly share one, and the font cache's
    // lookup compares whole paths. Fonts stay open for the process's life.
    struct LastFont {
        std::string file;
        int pixels = 0;
        bool bold = false, italic = false;
        bool known = false;
        TTF_Font* font = nullptr;
    } m_lastFont;
};

}  // namespace engine
