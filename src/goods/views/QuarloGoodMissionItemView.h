#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/SerializableGoodBoosterSprite.h"

// The view of a mission item ("MI"): the picture of its id from
// missionItemSprites, and the x form of the quantity.
class QuarloGoodMissionItemView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    virtual void UpdateSprite(const QuarloGood& good);

    engine::Ref<engine::Text> balanceText;
    std::vector<SerializableGoodBoosterSprite> missionItemSprites;
    engine::Ref<engine::Image> image;
};
