#include "engine/render/GlyphCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/ui/FontMetrics.h"

namespace engine {

GlyphCache::GlyphCache(SDL_Renderer* renderer) : m_renderer(renderer) {}

GlyphCache::~GlyphCache() {
    Clear();
}

TTF_Font* GlyphCache::Font(const std::filesystem::path& file, int pixels, bool bold, bool italic) {
    return FontMetrics::OpenFont(file, pixels, bold, italic);
}

const GlyphCache::Glyph* GlyphCache::Get(const std::filesystem::path& file, int pixels, bool bold,
                                         bool italic, char32_t codePoint) {
    if (IsWhiteSpace(codePoint))
        return nullptr;
    return Get(Font(file, pixels, bold, italic), codePoint);
}

const GlyphCache::Glyph* GlyphCache::Get(TTF_Font* font, char32_t codePoint) {
    if (!font || IsWhiteSpace(codePoint))
        return nullptr;
    const auto key = std::make_tuple(font, codePoint);
    if (auto it = m_glyphs.find(key); it != m_glyphs.end())
        return it->second.texture ? &it->second : nullptr;
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY,
                           &advance) == 0)
        glyph.offsetX = std::min(minX, 0);
    if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codePoint),
                                                         SDL_Color{255, 255, 255, 255})) {
        glyph.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
        glyph.width = surface->w;
        glyph.height = surface->h;
        SDL_FreeSurface(surface);
        if (glyph.texture)
            SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
    }
    auto [it, inserted] = m_glyphs.emplace(key, glyph);
    return it->second.texture ? &it->second : nullptr;
}

void GlyphCache::Clear() {
    for (auto& [key, glyph] : m_glyphs) {
        if (glyph.texture)
            SDL_DestroyTexture(glyph.texture);
    }
    m_glyphs.clear();
}

}  // namespace engine
