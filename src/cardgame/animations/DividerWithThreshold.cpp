/*
 * Labels a bar's divider; the number is stored first, so GetThreshold answers it even where the
 * image or the text is missing.
 */
#include "cardgame/animations/DividerWithThreshold.h"

#include <string>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void DividerWithThreshold::Init(int32_t threshold, std::shared_ptr<const engine::Sprite> sprite) {
    _threshold = threshold;
    if (engine::Image* image = _dividerImageComponent.Get())
        image->SetSprite(std::move(sprite));
    if (engine::Text* text = _thresholdText.Get())
        text->SetText(std::to_string(threshold));
}
