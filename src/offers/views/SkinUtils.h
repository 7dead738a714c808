#pragma once

#include <memory>

namespace engine {
class Font;
class Image;
class Material;
class SpriteAtlas;
class Text;
}  // namespace engine

namespace IncrementalOffers {

// The skin steps the offer views share: a sprite of the atlas by name (none
// without an image, an atlas or such a sprite), and the skin's font and
// material on a text.
void SkinImage(engine::Image* image, const engine::SpriteAtlas* atlas, const char* spriteName,
               bool nativeSize);
void SkinText(engine::Text* text, const std::shared_ptr<const engine::Font>& font,
              const std::shared_ptr<const engine::Material>& material);

}  // namespace IncrementalOffers
