#pragma once

#include <memory>

namespace engine {

class Sprite;

// The sprites of a selectable's sprite-swap transition (the image's own
// sprite is the normal one); a null entry shows the normal sprite.
struct SpriteState {
    std::shared_ptr<const Sprite> HighlightedSprite;
    std::shared_ptr<const Sprite> PressedSprite;
    std::shared_ptr<const Sprite> SelectedSprite;
    std::shared_ptr<const Sprite> DisabledSprite;
};

}  // namespace engine
