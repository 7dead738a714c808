/*
 * Renders glyphs to white images on first use and packs them into shared atlas textures. A lookup
 * resolves the face to a font, then searches the map by font and code point; on a miss the glyph
 * is rendered, Place finds it a spot on a page, and the entry is stored whether or not that
 * worked. Glyph pointers handed out stay valid until Clear, since map entries do not move when the
 * map grows.
 */
#include "engine/render/GlyphCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/ui/FontMetrics.h"

namespace engine {

namespace {

constexpr int kPageSize = 512;
// Empty pixels around every glyph, so that sampling at a glyph's edge never
// picks up its neighbour.
constexpr int kPadding = 1;

}  // namespace

GlyphCache::GlyphCache(SDL_Renderer* renderer) : m_renderer(renderer) {}

// The renderer must still exist here: SDL_DestroyRenderer frees its textures itself, and Clear
// would then destroy them a second time.
GlyphCache::~GlyphCache() {
    Clear();
}

TTF_Font* GlyphCache::Font(const std::filesystem::path& file, int pixels, bool bold, bool italic) {
    LastFont& last = m_lastFont;
    // The path is compared last, after the cheap fields. A failed open is remembered too, so
    // repeated requests for the same missing face do not reach OpenFont again until another face
    // is asked for.
    if (last.known && last.pixels == pixels && last.bold == bold && last.italic == italic &&
        last.file == file.native())
        return last.font;
    last.font = FontMetrics::OpenFont(file, pixels, bold, italic);
    last.file = file.native();
    last.pixels = pixels;
    last.bold = bold;
    last.italic = italic;
    last.known = true;
    return last.font;
}

const GlyphCache::Glyph* GlyphCache::Get(const std::filesystem::path& file, int pixels, bool bold,
                                         bool italic, char32_t codePoint) {
    if (IsWhiteSpace(codePoint))
        return nullptr;
    return Get(Font(file, pixels, bold, italic), codePoint);
}

GlyphCache::Page* GlyphCache::Place(int w, int h, int& x, int& y) {
    // With no page yet, m_current is kNoPage, the largest size_t, so this test fails and a first
    // page is made.
    if (m_current < m_pages.size()) {
        Page& page = m_pages[m_current];
        // Rows are as tall as their tallest glyph. With 22 x 32 spots on a 512 page, 23 fit in a
        // row (506 pixels); the next would end at 528, so it starts a new row 32 lower.
        if (page.penX + w > page.width) {
            page.rowY += page.rowHeight;
            page.penX = 0;
            page.rowHeight = 0;
        }
        if (page.penX + w <= page.width && page.rowY + h <= page.height) {
            x = page.penX;
            y = page.rowY;
            page.penX += w;
            page.rowHeight = std::max(page.rowHeight, h);
            return &page;
        }
    }
    // A new page, as large as a glyph of a huge size needs.
    Page page;
    page.width = std::max(kPageSize, w);
    page.height = std::max(kPageSize, h);
    page.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     page.width, page.height);
    if (!page.texture)
        return nullptr;
    SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
    // Static textures start undefined: cleared to transparent a band of
    // rows at a time, so that a page costs no second page of memory.
    constexpr int kClearRows = 32;
    // The last band may be shorter: a page 530 rows high takes 16 bands of 32 and one of 18. The
    // pitch is four bytes per ARGB8888 pixel.
    const int bandRows = std::min(kClearRows, page.height);
    std::vector<Uint32> clear(
        static_cast<std::size_t>(page.width) * static_cast<std::size_t>(bandRows), 0);
    for (int row = 0; row < page.height; row += bandRows) {
        const SDL_Rect band{0, row, page.width, std::min(bandRows, page.height - row)};
        SDL_UpdateTexture(page.texture, &band, clear.data(), page.width * 4);
    }
    page.penX = w;
    page.rowHeight = h;
    x = 0;
    y = 0;
    // Growing the vector may move the pages, so a Page pointer from Place holds only until the
    // next page is added.
    m_pages.push_back(page);
    m_current = m_pages.size() - 1;
    return &m_pages.back();
}

const GlyphCache::Glyph* GlyphCache::Get(TTF_Font* font, char32_t codePoint) {
    if (!font || IsWhiteSpace(codePoint))
        return nullptr;
    const Key key{font, codePoint};
    // An entry without a texture records an earlier failure: it gives nullptr without rendering
    // again, until Clear.
    if (auto it = m_glyphs.find(key); it != m_glyphs.end())
        return it->second.texture ? &it->second : nullptr;
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // Only a glyph reaching left of the pen shifts its image: minX -2 gives -2, minX 3 gives 0. If
    // the metrics fail the offset stays 0.
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY,
                           &advance) == 0)
        glyph.offsetX = std::min(minX, 0);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codePoint),
                                                      SDL_Color{255, 255, 255, 255});
    // SDL_UpdateTexture copies raw pixels without converting them, so the surface must be in the
    // page's own format.
    SDL_Surface* surface =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (surface && surface->w > 0 && surface->h > 0) {
        int x = 0, y = 0;
        if (Page* page = Place(surface->w + 2 * kPadding, surface->h + 2 * kPadding, x, y)) {
            const SDL_Rect spot{x + kPadding, y + kPadding, surface->w, surface->h};
            SDL_UpdateTexture(page->texture, &spot, surface->pixels, surface->pitch);
            glyph.texture = page->texture;
            glyph.width = surface->w;
            glyph.height = surface->h;
            // Divided by this page's own size, as a page made for a huge glyph is larger than
            // kPageSize.
            const float pw = static_cast<float>(page->width);
            const float ph = static_cast<float>(page->height);
            glyph.u0 = static_cast<float>(spot.x) / pw;
            glyph.v0 = static_cast<float>(spot.y) / ph;
            glyph.u1 = static_cast<float>(spot.x + spot.w) / pw;
            glyph.v1 = static_cast<float>(spot.y + spot.h) / ph;
        }
    }
    if (surface)
        SDL_FreeSurface(surface);
    if (rendered)
        SDL_FreeSurface(rendered);
    auto [it, inserted] = m_glyphs.emplace(key, glyph);
    return it->second.texture ? &it->second : nullptr;
}

void GlyphCache::Clear() {
    for (Page& page : m_pages) {
        if (page.texture)
            SDL_DestroyTexture(page.texture);
    }
    // Pages and glyphs go together, as the glyphs hold the destroyed textures. m_lastFont may
    // stay, because the fonts remain open.
    m_pages.clear();
    m_current = kNoPage;
    m_glyphs.clear();
}

}  // namespace engine
