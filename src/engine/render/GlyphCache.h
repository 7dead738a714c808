#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The white glyph textures of one SDL renderer, made on first use and kept
// until Clear or destruction; the text colour is applied when drawing. The
// faces are FontMetrics' own (the ones layout measured), at whole pixel sizes
// 1..1024. Main thread only; not copyable.
class GlyphCache {
public:
    struct Glyph {
        SDL_Texture* texture = nullptr;  // owned by the cache
        int width = 0;
        int height = 0;
        int offsetX = 0;  // pixels left of the pen position where the image starts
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
    // Frees every texture (fonts stay open).
    void Clear();

private:
    SDL_Renderer* m_renderer;
    std::map<std::tuple<TTF_Font*, char32_t>, Glyph> m_glyphs;
};

}  // namespace engine
