/*
 * Turns image files, decoded textures and render textures into SDL textures for one renderer and
 * remembers the outcome, failures included, so that a repeated lookup costs a map search. Files
 * are keyed by path, while shared sources are keyed by address beside a weak pointer that tells
 * whether the address still means the same object. Filtered copies are built on the CPU from the
 * source pixels and kept in a map of their own. Returned entries point into map nodes, so they
 * hold until Clear, DropExpired or a reused address removes them.
 */
#include "engine/render/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/ui/RenderTexture.h"

namespace engine {

namespace {

// Finds the kept entry of `source` in `slots` (out: the entry, nullptr when
// it failed to load). False when there is none; an entry left by a freed
// source at the same address is freed.
template <typename Slots, typename Source>
bool FindKept(Slots& slots, const Source& source, const TextureCache::Entry*& out) {
    auto it = slots.find(source.get());
    if (it == slots.end())
        return false;
    // A freed source locks to null, which differs from the live `source`, so a new object at an
    // old address does not inherit the old picture.
    if (it->second.source.lock() == source) {
        out = it->second.entry.texture ? &it->second.entry : nullptr;
        return true;
    }
    if (it->second.entry.texture)
        SDL_DestroyTexture(it->second.entry.texture);
    slots.erase(it);
    return false;
}

// Frees what belongs to sources that are gone, without waiting for their address to come up in a
// lookup. erase returns the next iterator, so the loop advances by itself only past entries it
// keeps.
template <typename Slots>
void DropExpiredKept(Slots& slots) {
    for (auto it = slots.begin(); it != slots.end();) {
        if (it->second.source.expired()) {
            if (it->second.entry.texture)
                SDL_DestroyTexture(it->second.entry.texture);
            it = slots.erase(it);
        } else {
            ++it;
        }
    }
}

template <typename Slots>
void ClearKept(Slots& slots) {
    for (auto& [key, kept] : slots) {
        if (kept.entry.texture)
            SDL_DestroyTexture(kept.entry.texture);
    }
    slots.clear();
}

}  // namespace

// The renderer must still exist here: SDL frees a renderer's textures along with it, and
// destroying them a second time would touch freed memory.
TextureCache::~TextureCache() {
    Clear();
}

const TextureCache::Entry* TextureCache::Get(const std::filesystem::path& file) {
    if (file.empty())
        return nullptr;
    // The path's own text: a copy per lookup is an allocation per drawn
    // sprite per frame.
    const std::string& key = file.native();
    // An entry without a texture records an earlier failure, so the file is neither read nor
    // warned about again.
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
    if (const Entry* kept = nullptr; FindKept(m_decoded, texture, kept))
        return kept;
    Kept<Texture> decoded{texture, {}};
    if (!texture->IsReadable() || texture->Width() < 1 || texture->Height() < 1) {
        Log::Warn("A texture of " + std::to_string(texture->Width()) + " x " +
                  std::to_string(texture->Height()) +
                  " holds no pixels to draw; its sprites are drawn as placeholders");
    } else {
        const bool rgba = texture->Format() == TextureFormat::RGBA32;
        // Rows are tightly packed: an RGB image 10 texels wide has 30 bytes per row, an RGBA one
        // 40.
        const int pitch = texture->Width() * (rgba ? 4 : 3);
        // This surface borrows the pixels instead of copying them, so it is used up and freed
        // while `texture` is held. The cast is there because SDL takes a non-const pointer;
        // creating the texture just reads from it.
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
    // Stored even when it holds no texture, so that FindKept reports the failure from now on.
    auto [it, inserted] = m_decoded.emplace(texture.get(), std::move(decoded));
    return it->second.entry.texture ? &it->second.entry : nullptr;
}

const TextureCache::Entry* TextureCache::Get(const std::shared_ptr<const RenderTexture>& texture) {
    if (!texture)
        return nullptr;
    if (const Entry* kept = nullptr; FindKept(m_targets, texture, kept))
        return kept;
    Kept<RenderTexture> target{texture, {}};
    target.entry.texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          texture->Width(), texture->Height());
    if (target.entry.texture) {
        SDL_SetTextureBlendMode(target.entry.texture, SDL_BLENDMODE_BLEND);
        // A new target's pixels are undefined until drawn.
        SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
        // The caller may be in the middle of drawing elsewhere, so the earlier target is put back
        // after the clear.
        if (SDL_SetRenderTarget(m_renderer, target.entry.texture) == 0) {
            SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
            SDL_RenderClear(m_renderer);
            SDL_SetRenderTarget(m_renderer, previous);
        }
        target.entry.width = texture->Width();
        target.entry.height = texture->Height();
    } else {
        Log::Warn("A render texture of " + std::to_string(texture->Width()) + " x " +
                  std::to_string(texture->Height()) + " could not be made: " + SDL_GetError() +
                  "; its camera draws nothing");
    }
    auto [it, inserted] = m_targets.emplace(texture.get(), std::move(target));
    return it->second.entry.texture ? &it->second.entry : nullptr;
}

namespace {

// A grey copy of a.png with cutoff 0.5 gets the key "a.png#grey#cut0.500000", so each filter of a
// source has its own entry.
std::string FilterKey(const std::string& source, const TextureCache::Filter& filter) {
    return source + (filter.grey ? "#grey" : "") + "#cut" + std::to_string(filter.cutoff);
}

}  // namespace

// Returns a new surface that the caller must free, or nullptr when the conversion fails. RGBA32
// fixes the byte order as red, green, blue, alpha on every platform, which the indexing of p
// relies on. Rows are stepped by pitch because SDL may pad them.
SDL_Surface* TextureCache::Filtered(SDL_Surface* source, Filter filter) const {
    SDL_Surface* out = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!out)
        return nullptr;
    SDL_LockSurface(out);
    // Cutoff 0.5 becomes 128: alpha 127 is cleared and 128 stays. A cutoff that rounds to 0 clears
    // nothing.
    const auto cut = static_cast<int>(filter.cutoff * 255.0f + 0.5f);
    for (int y = 0; y < out->h; ++y) {
        auto* row =
            static_cast<uint8_t*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch;
        for (int x = 0; x < out->w; ++x) {
            uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
            if (filter.grey) {
                // Rec. 601 luma, as grey-scale shaders weigh the channels.
                const auto luma =
                    static_cast<uint8_t>((299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000);
                // Pure red (255, 0, 0) becomes 76 in all three channels. The weights add up to
                // 1000, so white stays 255.
                p[0] = p[1] = p[2] = luma;
            }
            if (cut > 0 && p[3] < cut)
                p[3] = 0;
        }
    }
    SDL_UnlockSurface(out);
    return out;
}

// Stores the filtered texture under `key`, or an empty entry when the source is null or a step
// fails, so the work is not tried again. `source` stays the caller's to free. The key must not be
// in the map yet, because emplace keeps an entry that is already there.
const TextureCache::Entry* TextureCache::Variant(const std::string& key, SDL_Surface* source,
                                                 Filter filter) {
    Entry entry;
    if (source) {
        if (SDL_Surface* filtered = Filtered(source, filter)) {
            entry.texture = SDL_CreateTextureFromSurface(m_renderer, filtered);
            entry.width = filtered->w;
            entry.height = filtered->h;
            SDL_FreeSurface(filtered);
            if (entry.texture)
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
    }
    auto [it, inserted] = m_variants.emplace(key, entry);
    return it->second.texture ? &it->second : nullptr;
}

const TextureCache::Entry* TextureCache::Get(const std::filesystem::path& file, Filter filter) {
    // The plain lookup comes first so that a source that failed to load fails here too, without
    // another attempt at reading it.
    if (filter.Plain() || !Get(file))
        return Get(file);
    const std::string key = FilterKey(file.string(), filter);
    if (auto it = m_variants.find(key); it != m_variants.end())
        return it->second.texture ? &it->second : nullptr;
    // The file is decoded again because the cache keeps SDL textures, not pixels that the filter
    // could read.
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    const Entry* entry = Variant(key, surface, filter);
    if (surface)
        SDL_FreeSurface(surface);
    return entry;
}

const TextureCache::Entry* TextureCache::Get(const std::shared_ptr<const Texture>& texture,
                                             Filter filter) {
    if (filter.Plain() || !Get(texture))
        return Get(texture);
    const std::string key =
        FilterKey("decoded:" + std::to_string(reinterpret_cast<uintptr_t>(texture.get())), filter);
    if (auto it = m_variants.find(key); it != m_variants.end()) {
        // The key is built from an address, so a match counts only while the remembered source is
        // this very texture. Otherwise the old copy is destroyed and a new one made below.
        if (m_variantSources[key].lock() == texture)
            return it->second.texture ? &it->second : nullptr;
        if (it->second.texture)
            SDL_DestroyTexture(it->second.texture);
        m_variants.erase(it);
    }
    m_variantSources[key] = texture;
    const bool rgba = texture->Format() == TextureFormat::RGBA32;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(texture->Pixels().data()), texture->Width(), texture->Height(),
        rgba ? 32 : 24, texture->Width() * (rgba ? 4 : 3),
        rgba ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    const Entry* entry = Variant(key, surface, filter);
    if (surface)
        SDL_FreeSurface(surface);
    return entry;
}

void TextureCache::DropExpired() {
    DropExpiredKept(m_decoded);
    DropExpiredKept(m_targets);
    // Just the copies of decoded textures are listed here. Filtered copies of files have no source
    // that could expire and stay until Clear.
    for (auto it = m_variantSources.begin(); it != m_variantSources.end();) {
        if (it->second.expired()) {
            if (auto v = m_variants.find(it->first); v != m_variants.end()) {
                if (v->second.texture)
                    SDL_DestroyTexture(v->second.texture);
                m_variants.erase(v);
            }
            it = m_variantSources.erase(it);
        } else {
            ++it;
        }
    }
}

// Pointers handed out earlier dangle after this. The cache itself stays usable: with its maps
// empty, the next lookup loads again.
void TextureCache::Clear() {
    for (auto& [key, entry] : m_variants) {
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    }
    m_variants.clear();
    m_variantSources.clear();
    ClearKept(m_decoded);
    ClearKept(m_targets);
    for (auto& [key, entry] : m_entries) {
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    }
    m_entries.clear();
}

}  // namespace engine
