#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/SerializableGoodBoosterSprite.h"

// The view of a booster ("BX"): the picture of its id from boosterSprites,
// and the quantity as SetQuantity writes it (the x form).
class QuarloGoodBoosterView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    void UpdateQuantityForSecondaryTrails(bool showPositive) override;
    // The first entry with the good's id sets the image; no match leaves it.
    virtual void UpdateSprite(const QuarloGood& good);
    virtual void SetQuantity(const QuarloGood& good);

    std::vector<SerializableGoodBoosterSprite> boosterSprites;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> quantityText;
};
