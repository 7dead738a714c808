#include "crafting/views/RegisterCraftingViewTypes.h"

#include "crafting/views/CraftingComet.h"
#include "crafting/views/CraftingTierRewardTooltipView.h"
#include "crafting/views/CraftingVillageAttackHeaderView.h"
#include "crafting/views/CraftingVillageHeaderView.h"
#include "crafting/views/ProgressBarView.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/RegisterGoodsViewTypes.h"

namespace {

// The village header, its bar and reward tooltip, the attack header and
// the token comet.
void RegisterHeaderTypes(engine::Types& types) {
    types.Component<ProgressBarView>("ProgressBarView")
        .Field("progressBar", &ProgressBarView::progressBar)
        .Field("progressBarFillDuration", &ProgressBarView::progressBarFillDuration)
        .Field("progressBarText", &ProgressBarView::progressBarText)
        .Field("showTextInPercentage", &ProgressBarView::showTextInPercentage);

    using Tooltip = CraftingTierRewardTooltipView;
    auto tooltip = types.Component<Tooltip>("CraftingTierRewardTooltipView");
    GoodsListTooltipFields<Tooltip>(tooltip)
        .Field("_minimumWidth", &Tooltip::_minimumWidth)
        .Field("_shouldAlign", &Tooltip::_shouldAlign);

    using Header = CraftingVillageHeaderView;
    types.Component<Header>("CraftingVillageHeaderView")
        .Field("cometTarget", &Header::cometTarget)
        .Field("progressBar", &Header::progressBar)
        .Field("title", &Header::title)
        .Field("titleFormat", &Header::titleFormat)
        .Field("tooltipView", &Header::tooltipView)
        .Method("OnTooltipButtonClicked", &Header::OnTooltipButtonClicked);

    using Attack = CraftingVillageAttackHeaderView;
    types.Component<Attack>("CraftingVillageAttackHeaderView")
        .Field("_opponentImage", &Attack::_opponentImage)
        .Field("_opponentName", &Attack::_opponentName)
        .Field("_opponentNameSuffix", &Attack::_opponentNameSuffix)
        .Field("_attackMultiplierText", &Attack::_attackMultiplierText)
        .Field("_attackMultiplierFormatText", &Attack::_attackMultiplierFormatText)
        .Field("_attackMultiplierPanel", &Attack::_attackMultiplierPanel);

    types.Component<CraftingComet>("CraftingComet")
        .Field("curveLeftX", &CraftingComet::curveLeftX)
        .Field("curveRightX", &CraftingComet::curveRightX)
        .Field("curveScale", &CraftingComet::curveScale)
        .Field("curveSelectionOffset", &CraftingComet::curveSelectionOffset)
        .Field("curveY", &CraftingComet::curveY)
        .Field("goodsItems", &CraftingComet::goodsItems)
        .Field("tweenStartDelay", &CraftingComet::tweenStartDelay)
        .Field("animDuration", &CraftingComet::animDuration)
        .Field("additionalAnimDuration", &CraftingComet::additionalAnimDuration)
        .Field("delayDuration", &CraftingComet::delayDuration)
        .Field("fadeDuration", &CraftingComet::fadeDuration)
        .Field("scaleAmount", &CraftingComet::scaleAmount)
        .Field("delayBeforeDestroy", &CraftingComet::delayBeforeDestroy)
        .Field("punchScale", &CraftingComet::punchScale)
        .Field("punchDuration", &CraftingComet::punchDuration);
}

}  // namespace

void RegisterCraftingViewTypes(engine::Types& types) {
    RegisterHeaderTypes(types);
}
