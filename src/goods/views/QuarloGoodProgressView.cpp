/*
 * Switches between a picture and a loading indicator, depending on whether the image has a sprite
 * once the base Init returns.
 */
#include "goods/views/QuarloGoodProgressView.h"

#include "engine/core/GameObject.h"
#include "platform/logging/QuarloLogger.h"

void QuarloGoodProgressView::Init(const QuarloGood& shown,
                                  std::shared_ptr<QuarloGoodViewConfig> goodViewConfig) {
    QuarloGenericGoodView::Init(shown, std::move(goodViewConfig));
    // Without an image the indicator keeps the state it had.
    if (!_image) {
        QuarloLogger::Error("Good progress view is missing an image reference");
        return;
    }
    // Read after the base Init, so a sprite set by then counts.
    const bool hasSprite = _image->Sprite() != nullptr;
    _image->GameObject().SetActive(hasSprite);
    if (_loadingIndicator)
        _loadingIndicator->SetActive(!hasSprite);
}

void QuarloGoodProgressView::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (!_image)
        return;
    _image->SetSprite(std::move(sprite));
    _image->GameObject().SetActive(true);
}
