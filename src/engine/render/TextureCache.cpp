#include "engine/render/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"

namespace engine {

TextureCache::~TextureCache() {
    Clear();
}

const TextureCache::Entry* TextureCache::Get(const std::filesystem::path& file) {
    if (file.empty())
        return nullptr;
    const std::string key = file.string();
    if (auto it = m_entries.find(key); it != m_entries.end())
        return it->second.texture ? &it->second : nullptr;
    Entry entry;
    if (SDL_Surface* surface = IMG_Load(key.c_str())) {
        entry.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        } else {
            Log::Warn("Image '" + key + "' could not become a texture: " + SDL_GetError());
        }
    } else {
        Log::Warn("Image '" + key + "' could not be read: " + IMG_GetError() +
                  "; it is drawn as a placeholder");
    }
    auto [it, inserted] = m_entries.emplace(key, entry);
    return it->second.texture ? &it->second : nullptr;
}

const TextureCache::Entry* TextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture)
        return nullptr;
    if (auto it = m_decoded.find(texture.get()); it != m_decoded.end()) {
        if (it->second.source.lock() == texture)
            return it->second.entry.texture ? &it->second.entry : nullptr;
        // Another texture now lives where a freed one was.
        if (it->second.entry.texture)
            SDL_DestroyTexture(it->second.entry.texture);
        m_decoded.erase(it);
    }
    Decoded decoded{texture, {}};
    if (!texture->IsReadable() || texture->Width() < 1 || texture->Height() < 1) {
        Log::Warn("A texture of " + std::to_string(texture->Width()) + " x " +
                  std::to_string(texture->Height()) +
                  " holds no pixels to draw; its sprites are drawn as placeholders");
    } else {
        const bool rgba = texture->Format() == TextureFormat::RGBA32;
        const int pitch = texture->Width() * (rgba ? 4 : 3);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint8_t*>(texture->Pixels().data()), texture->Width(), texture->Height(),
            rgba ? 32 : 24, pitch, rgba ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
        if (surface) {
            decoded.entry.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
            SDL_FreeSurface(surface);
        }
        if (decoded.entry.texture) {
            SDL_SetTextureBlendMode(decoded.entry.texture, SDL_BLENDMODE_BLEND);
            decoded.entry.width = texture->Width();
            decoded.entry.height = texture->Height();
        } else {
            Log::Warn(std::string("A decoded texture could not become an SDL texture: ") +
                      SDL_GetError());
        }
    }
    auto [it, inserted] = m_decoded.emplace(texture.get(), std::move(decoded));
    return it->second.entry.texture ? &it->second.entry : nullptr;
}

void TextureCache::DropExpired() {
    for (auto it = m_decoded.begin(); it != m_decoded.end();) {
        if (it->second.source.expired()) {
            if (it->second.entry.texture)
                SDL_DestroyTexture(it->second.entry.texture);
            it = m_decoded.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    for (auto& [key, decoded] : m_decoded) {
        if (decoded.entry.texture)
            SDL_DestroyTexture(decoded.entry.texture);
    }
    m_decoded.clear();
    for (auto& [key, entry] : m_entries) {
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    }
    m_entries.clear();
}

}  // namespace engine
