#pragma once

#include "engine/ui/Image.h"
#include "goods/views/QuarloGoodView.h"

// The view of a game item ("GI"): its picture by id from the goods views
// manager, and the quantity as SetQuantity writes it (the x form).
class QuarloGoodGameItemView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    void UpdateQuantityForSecondaryTrails(bool showPositive) override;
    virtual void SetQuantity(const QuarloGood& good);

    engine::Ref<engine::Image> goodImage;
    engine::Ref<engine::Text> quantityText;
};
