#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "goods/views/QuarloGoodView.h"

// The view of a bag ("CT"): the picture of its rarity, and the x form of
// the quantity from two on.
class QuarloGoodBagView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    void UpdateQuantityForSecondaryTrails(bool showPositive) override;

    std::vector<std::shared_ptr<const engine::Sprite>> bagsSpritesView;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> textAmount;
};
