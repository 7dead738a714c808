#pragma once

#include "engine/ui/Image.h"
#include "goods/views/QuarloGoodView.h"

// The view of a display-only good ("BF"): its picture by id from the
// goods views manager, and the x form of the quantity from two on.
class QuarloGoodFakeView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    void UpdateQuantityForSecondaryTrails(bool showPositive) override;

    engine::Ref<engine::Image> goodImage;
    engine::Ref<engine::Text> quantityText;
};
