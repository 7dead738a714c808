#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "goods/views/QuarloGoodView.h"

// The view of a collectible pack ("K"): the picture of its rarity (a joker
// pack its own), the x form of the quantity from two on, and a badge with
// the number of cards in the pack.
class QuarloGoodCollectiblePackView : public QuarloGoodView {
public:
    void Init(const QuarloGood& good,
              std::shared_ptr<QuarloGoodViewConfig> goodViewConfig = nullptr) override;
    void UpdateQuantityForSecondaryTrails(bool showPositive) override;

    engine::Ref<engine::Text> quantityText;
    engine::Ref<engine::Image> packImage;
    std::vector<std::shared_ptr<const engine::Sprite>> packSprites;
    engine::Ref<engine::GameObject> notificationHolder;
    engine::Ref<engine::Text> notificationText;
    engine::Ref<engine::Image> notificationImage;

private:
    void SetPackSprite(int32_t maxRarity, bool isJoker);
};
