/*
 * Puts sprites on the image and button found on the same object, and does nothing where that
 * component is missing. SetImage does not resize, so SetNativeSize belongs after it, once the
 * image holds the sprite to be measured.
 */
#include "platform/widgets/FeatureDynamicImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void FeatureDynamicImage::SetImage(std::shared_ptr<const engine::Sprite> sprite) {
    if (auto* image = GameObject().GetComponent<engine::Image>())
        image->SetSprite(std::move(sprite));
}

void FeatureDynamicImage::SetNativeSize() {
    if (!setNativeSize)
        return;
    auto* image = GameObject().GetComponent<engine::Image>();
    if (!image)
        return;
    image->SetNativeSize();
    auto* rect = image->RectTransform();
    // The x scale serves both axes: a size of 200 by 100 under a scale of 2 becomes 100 by 50.
    const float scale = Transform().LossyScale().x;
    if (rect && scale != 0)
        rect->SetSizeDelta({rect->SizeDelta().x / scale, rect->SizeDelta().y / scale});
}

void FeatureDynamicImage::SetButtonImages(std::shared_ptr<const engine::Sprite> highlight,
                                          std::shared_ptr<const engine::Sprite> pressed,
                                          std::shared_ptr<const engine::Sprite> disabled) {
    auto* button = GameObject().GetComponent<engine::Button>();
    if (!button)
        return;
    // The button's current set is the starting point, so states not replaced here carry over.
    engine::SpriteState sprites = button->Sprites();
    sprites.HighlightedSprite = std::move(highlight);
    sprites.PressedSprite = std::move(pressed);
    sprites.DisabledSprite = std::move(disabled);
    button->SetSprites(sprites);
}
