#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Transform;
}
class QuarloGoodsList;
class QuarloGoodsListView;

// The panel of rewarded goods in bonus and purchase popups: a goods list
// view set in the template, refilled with each award. Without the list
// view's in-place quantities, a refill shows only the new goods. It runs no
// comets of its own.
class GoodsPanelGroupView : public engine::Component {
public:
    // Template field.
    engine::Ref<QuarloGoodsListView> goodsRewardedItemsHolder;

    // Removes the shown goods first (unless the list view animates added
    // goods), then shows goodsList with the list view's own configuration.
    // Completes when the views are placed; fails as the list view does
    // (an absent list), and at once with a Warn line without a list view.
    engine::Task<void> UpdateGoodsRewardedView(const QuarloGoodsList* goodsList);
    // Completes at once.
    engine::Task<void> RunGoodsComets();
    // The plus-form trails of the shown goods, in the screen's own place.
    engine::Task<void> RunSecondaryTrail();
    // The list view's transform, or null without one.
    engine::Transform* GoodsRewardedItemsHolder() const;
};
