#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class RenderTexture;
class Texture;

// The textures of one SDL renderer, made on first use from image files
// (decoded by SDL2_image) or from decoded textures (bundles, the content
// host), and kept until Clear or destruction (they belong to that renderer
// and die with it). A decoded texture's SDL copy lives while the texture
// does. Main thread only; not copyable.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // owned by the cache
        int width = 0;
        int height = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of the image file, or nullptr when the path is empty or
    // the image cannot be read (one Warn per file; the failure is kept, so
    // the file is not read again every frame).
    const Entry* Get(const std::filesystem::path& file);
    // The SDL copy of a decoded texture, or nullptr (one Warn per texture)
    // when it holds no pixels (a file record, or MarkNonReadable was called).
    const Entry* Get(const std::shared_ptr<const Texture>& texture);
    // A processed copy of a texture's pixels: grey (luminance, alpha kept)
    // and/or texels under `cutoff` alpha made transparent. Made once per
    // source and filter; nullptr as for the source.
    struct Filter {
        bool grey = false;
        float cutoff = 0;
        bool Plain() const { return !grey && cutoff <= 0; }
    };
    const Entry* Get(const std::filesystem::path& file, Filter filter);
    const Entry* Get(const std::shared_ptr<const Texture>& texture, Filter filter);
    // The SDL target texture of a render texture (made on first use, kept
    // while it lives), or nullptr when the renderer cannot make one (one
    // Warn per render texture).
    const Entry* Get(const std::shared_ptr<const RenderTexture>& texture);
    // Frees the SDL copies of decoded and render textures that no longer
    // exist.
    void DropExpired();
    // Frees every texture.
    void Clear();

private:
    SDL_Renderer* m_renderer;
    // The SDL texture made for a shared source, with the source kept to
    // notice when another one reuses its address.
    template <typename T>
    struct Kept {
        std::weak_ptr<const T> source;
        Entry entry;
    };

    SDL_Surface* Filtered(SDL_Surface* source, Filter filter) const;
    const Entry* Variant(const std::string& key, SDL_Surface* source, Filter filter);

    std::map<std::string, Entry> m_entries;
    // Filtered copies, by source key and filter; decoded textures by address
    // with the source kept to notice reuse.
    std::map<std::string, Entry> m_variants;
    std::map<std::string, std::weak_ptr<const Texture>> m_variantSources;
    std::map<const Texture*, Kept<Texture>> m_decoded;
    std::map<const RenderTexture*, Kept<RenderTexture>> m_targets;
};

}  // namespace engine
