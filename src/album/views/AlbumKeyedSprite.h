#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"

namespace engine {
class Sprite;
}

// The one routine by which the album views load a sprite by key from the
// catalogue. Main thread only.
class AlbumKeyedSprite {
public:
    AlbumKeyedSprite() = delete;

    // The sprite under key, else under defaultKey (none when blank). A load
    // that finds nothing or fails yields null and writes no error; a sprite
    // found is taken and its handle released at once: the image it is given
    // to keeps it alive.
    static engine::Task<std::shared_ptr<const engine::Sprite>> GetKeyedAssetSprite(
        std::string key, std::string defaultKey);
    // The key format with its "{0}" replaced by value: ("StarRarity_{0}", 3)
    // -> "StarRarity_3".
    static std::string Key(const std::string& format, int32_t value);
};
