/*
 * Applies a skin's sprites, fonts and materials to widgets, leaving the present look in place
 * wherever a part is missing.
 */
#include "offers/views/SkinUtils.h"

#include <utility>

#include "engine/assets/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"

namespace IncrementalOffers {

void SkinImage(engine::Image* image, const engine::SpriteAtlas* atlas, const char* spriteName,
               bool nativeSize) {
    if (image == nullptr || atlas == nullptr)
        return;
    std::shared_ptr<const engine::Sprite> sprite = atlas->GetSprite(spriteName);
    if (!sprite)
        return;
    // The sprite is set before the native size, which depends on it. An unknown name returned
    // above, so the old sprite and size remain.
    image->SetSprite(std::move(sprite));
    if (nativeSize)
        image->SetNativeSize();
}

void SkinText(engine::Text* text, const std::shared_ptr<const engine::Font>& font,
              const std::shared_ptr<const engine::Material>& material) {
    if (text == nullptr)
        return;
    if (font)
        text->SetFont(font);
    if (material)
        text->SetSharedMaterial(material);
}

}  // namespace IncrementalOffers
