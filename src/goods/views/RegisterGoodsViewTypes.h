#pragma once

#include "goods/views/QuarloCometView.h"

namespace engine {
class Types;
}

// Registers the good views, their records and the goods view content
// containers under their own names and field names, so that templates and
// the container's data asset can name them. Calling it again is harmless.
void RegisterGoodsViewTypes(engine::Types& types);

// The single-image comet's template fields ("animDuration", "scaleAmount",
// "delayBeforeDestroy", "CurveX", "CurveY", "CurveScale",
// "delayUntilCometStartMovement", "goodCometHolder", "quantityTrailView"),
// for every comet view type, the game's included.
template <typename Registration>
Registration& CometViewFields(Registration& registration) {
    registration.Field("animDuration", &QuarloCometView::animDuration)
        .Field("scaleAmount", &QuarloCometView::scaleAmount)
        .Field("delayBeforeDestroy", &QuarloCometView::delayBeforeDestroy)
        .Field("CurveX", &QuarloCometView::CurveX)
        .Field("CurveY", &QuarloCometView::CurveY)
        .Field("CurveScale", &QuarloCometView::CurveScale)
        .Field("delayUntilCometStartMovement", &QuarloCometView::delayUntilCometStartMovement)
        .Field("goodCometHolder", &QuarloCometView::goodCometHolder)
        .Field("quantityTrailView", &QuarloCometView::quantityTrailView);
    return registration;
}

// The goods-list tooltip's template fields ("_bottomTip", "_topTip",
// "_container", "config", "goodsListView"), for the registration of
// QuarloGoodsListTooltipView and of every tooltip derived from it.
template <typename T, typename Registration>
Registration& GoodsListTooltipFields(Registration& registration) {
    registration.Field("_bottomTip", &T::_bottomTip)
        .Field("_topTip", &T::_topTip)
        .Field("_container", &T::_container)
        .Field("config", &T::config)
        .Field("goodsListView", &T::goodsListView);
    return registration;
}

// The goods tooltip button's template fields ("config", "fakeGoodIdsForIcon",
// "goodsCountText", "goodsTextContainer", "icon", "tooltipTemplate", method
// "ShowTooltip"), for QuarloGoodsTooltipButton and every button derived
// from it.
template <typename T, typename Registration>
Registration& GoodsTooltipButtonFields(Registration& registration) {
    registration.Field("config", &T::config)
        .Field("fakeGoodIdsForIcon", &T::fakeGoodIdsForIcon)
        .Field("goodsCountText", &T::goodsCountText)
        .Field("goodsTextContainer", &T::goodsTextContainer)
        .Field("icon", &T::icon)
        .Field("tooltipTemplate", &T::tooltipTemplate)
        .Method("ShowTooltip", &T::ShowTooltip);
    return registration;
}
