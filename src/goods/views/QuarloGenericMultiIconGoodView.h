#pragma once

#include "engine/assets/Sprite.h"
#include "goods/views/QuarloGenericGoodView.h"
#include "platform/common/SerializedDictionary.h"

// A generic view of a kind whose picture depends on the good's id: the
// image on the icon holder takes the id's sprite from _goodIcons.
class QuarloGenericMultiIconGoodView : public QuarloGenericGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    // Without an image on the icon holder or a sprite for the id: an Error
    // line, and the icon stays as it was.
    virtual void SetIcon(const QuarloGood& good);

    SerializedDictionary<int32_t, std::shared_ptr<const engine::Sprite>> _goodIcons;
};
