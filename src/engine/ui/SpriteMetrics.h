#pragma once

#include <optional>

#include "engine/core/Vector2.h"

namespace engine {

class Sprite;

// The pixel size of a sprite, read from its image file's header by
// SDL2_image the first time it is asked and cached per file for the
// process. (The sprite record names its file but not its size.) A sprite
// of a decoded texture (bundles, atlases) has the size of its rectangle.
class SpriteMetrics {
public:
    // nullopt, with one Warn per file, when the image cannot be read.
    static std::optional<Vector2> PixelSize(const Sprite& sprite);
};

}  // namespace engine
