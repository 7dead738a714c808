#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "goods/views/QuarloGenericGoodView.h"

// The view of a progress good ("PS"): a generic view whose image is shown
// once it has a sprite, with a loading indicator until then.
class QuarloGoodProgressView : public QuarloGenericGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    // Sets the sprite and shows the image.
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite);

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _loadingIndicator;
};
