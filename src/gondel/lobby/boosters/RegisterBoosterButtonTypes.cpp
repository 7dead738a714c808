/*
 * Registers the components around the bar's button: the inventory, two button types and the
 * balance widget. The two buttons share one field list through a template, while the other two
 * types are listed directly in RegisterBoosterButtonTypes.
 */
#include "gondel/lobby/boosters/RegisterBoosterButtonTypes.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/boosters/GondelSuperCubeBalance.h"
#include "gondel/lobby/boosters/GondelSuperCubeButtonView.h"
#include "gondel/lobby/boosters/SuperCubeButtonView.h"
#include "gondel/lobby/boosters/SuperCubeInventoryView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

namespace {

// Writes the button's field list once for several types. T must have every member named here,
// declared or inherited, and accessible; a type lacking one fails to compile instead of
// registering with a gap.
template <typename T>
void ButtonFields(engine::Types& types, std::string name) {
    // The name is taken by value and moved on, so it is not to be read after this line.
    types.Component<T>(std::move(name))
        .Field("_activeButton", &T::_activeButton)
        .Field("_animator", &T::_animator)
        .Field("_fillSlider", &T::_fillSlider)
        .Field("_dividerGO", &T::_dividerGO)
        .Field("_dividerParent", &T::_dividerParent)
        .Field("_dividercolorEnabled", &T::_dividercolorEnabled)
        .Field("_dividercolorDisabled", &T::_dividercolorDisabled)
        .Field("_cardInsideButton", &T::_cardInsideButton)
        .Field("_infoButton", &T::_infoButton)
        .Field("_superCubeTimerPanel", &T::_superCubeTimerPanel)
        .Field("_superCubeDurationText", &T::_superCubeDurationText)
        .Field("_superCubeInventoryView", &T::_superCubeInventoryView)
        .Field("_freeButton", &T::_freeButton)
        .Field("FULL_BAR_ANIMATION_DURATION", &T::FULL_BAR_ANIMATION_DURATION)
        .Field("PARTS_OF_BAR_FILL_ANIMATION_DURATION", &T::PARTS_OF_BAR_FILL_ANIMATION_DURATION);
}

}  // namespace

void RegisterBoosterButtonTypes(engine::Types& types) {
    using Inventory = SuperCubeInventoryView;
    // Each string repeats its member's spelling exactly, as in the lower-case "l" of
    // _animatorlayerName. When a member is renamed, its string is a separate decision, because the
    // compiler does not compare the two.
    types.Component<Inventory>("SuperCubeInventoryView")
        .Field("_bannerLocation", &Inventory::_bannerLocation)
        .Field("_superCubeInventory", &Inventory::_superCubeInventory)
        .Field("_superCubeInventoryText", &Inventory::_superCubeInventoryText)
        .Field("_superCubePurchasePanel", &Inventory::_superCubePurchasePanel)
        .Field("_superCubeRvPanel", &Inventory::_superCubeRvPanel)
        .Field("_directExchangePanel", &Inventory::_directExchangePanel)
        .Field("_directExchangePanelText", &Inventory::_directExchangePanelText)
        .Field("_directExchangePanelTextSizePercent",
               &Inventory::_directExchangePanelTextSizePercent)
        .Field("_directExchangeGoodsListView", &Inventory::_directExchangeGoodsListView)
        .Field("_secondaryTrailParent", &Inventory::_secondaryTrailParent)
        .Field("_loadingGemHolder", &Inventory::_loadingGemHolder)
        .Field("_animator", &Inventory::_animator)
        .Field("_animatorlayerName", &Inventory::_animatorlayerName)
        .Field("_timerPanelAnimationClip", &Inventory::_timerPanelAnimationClip)
        .Field("_timeHideTrigger", &Inventory::_timeHideTrigger)
        .Field("_timeHideTriggerExchange", &Inventory::_timeHideTriggerExchange);
    // Both calls register the same fields under different component names, so a field added to
    // ButtonFields reaches both types. A field that only one of them has cannot go into that
    // shared list and needs a registration of its own.
    ButtonFields<SuperCubeButtonView>(types, "SuperCubeButtonView");
    ButtonFields<GondelSuperCubeButtonView>(types, "GondelSuperCubeButtonView");
    using Balance = GondelSuperCubeBalance;
    // Some names here carry a leading underscore and some do not, and CurrencyType starts with a
    // capital; the strings follow the members in this too.
    types.Component<Balance>("GondelSuperCubeBalance")
        .Field("balanceText", &Balance::balanceText)
        .Field("CurrencyType", &Balance::CurrencyType)
        .Field("showLastSeenBalanceOnInit", &Balance::showLastSeenBalanceOnInit)
        .Field("updateUsingAnimations", &Balance::updateUsingAnimations)
        .Field("_infinityIcon", &Balance::_infinityIcon)
        .Field("_plusIcon", &Balance::_plusIcon)
        .Field("_timerText", &Balance::_timerText)
        .Field("_swapToBalanceTrigger", &Balance::_swapToBalanceTrigger);
}
