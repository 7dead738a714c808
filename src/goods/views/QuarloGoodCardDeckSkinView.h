#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "goods/views/QuarloGoodView.h"

// The view of a card-deck skin ("CD"): its name, its picture from the host
// game's goods-view adapter, darkened while the skin is the selected one.
class QuarloGoodCardDeckSkinView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;

    engine::Ref<engine::Image> skinImage;
    engine::Ref<engine::Text> skinNameText;
    engine::Color darkened{0.75f, 0.75f, 0.75f, 1};
};
