#pragma once

#include "engine/ui/Image.h"
#include "goods/views/QuarloGoodView.h"

// The view of an avatar item ("I"): its picture from the host game's
// goods-view adapter when it has one, else the template's.
class QuarloGoodAvatarItemView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;

    engine::Ref<engine::Image> avatarItemImage;
};
