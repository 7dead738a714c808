/*
 * Answers from the sprite's rectangle when it has a texture, and otherwise loads the image file
 * once and remembers the result by path.
 */
#include "engine/ui/SpriteMetrics.h"

#include <SDL2/SDL_image.h>

#include <map>
#include <mutex>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"

namespace engine {

std::optional<Vector2> SpriteMetrics::PixelSize(const Sprite& sprite) {
    // A sprite of a decoded texture knows its rectangle.
    if (sprite.Texture())
        return Vector2{sprite.Rect().width, sprite.Rect().height};
    static std::mutex mutex;
    static std::map<std::string, std::optional<Vector2>> cache;
    const std::string path = sprite.File().string();
    // Held during the load as well, so two threads asking for the same new file do not both read
    // it.
    std::lock_guard lock(mutex);
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    std::optional<Vector2> size;
    if (SDL_Surface* surface = IMG_Load(path.c_str())) {
        size = Vector2{static_cast<float>(surface->w), static_cast<float>(surface->h)};
        SDL_FreeSurface(surface);
    } else {
        Log::Warn("Sprite image '" + path + "' could not be read: " + IMG_GetError());
    }
    // A failure is stored too, as nullopt, which keeps later calls from retrying the file and
    // warning again.
    cache.emplace(path, size);
    return size;
}

}  // namespace engine
