/*
 * Registers the in-game booster components: the card thrower, the booster row's presenter and
 * view, the inventory with its direct exchange, the holder view and the card deal. Each chain ties
 * a component name to a type and then adds its fields, and no chain depends on a result of
 * another.
 */
#include "gondel/lobby/boosters/RegisterInGameBoosterTypes.h"

#include "cardgame/boosters/InGameBoosterItemView.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Types.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/boosters/BoosterCardDealView.h"
#include "gondel/lobby/boosters/BoostersThrowCard.h"
#include "gondel/lobby/boosters/InGameBoosterInventoryView.h"
#include "gondel/lobby/boosters/InGameBoostersDirectExchange.h"
#include "gondel/lobby/boosters/InGameBoostersView.h"
#include "gondel/lobby/boosters/PlayerInGameBoosterPresenter.h"
#include "gondel/lobby/boosters/PlayerInGameBoosterView.h"
#include "goods/views/QuarloGoodsListView.h"

void RegisterInGameBoosterTypes(engine::Types& types) {
    // Also needed by the booster bar, since PlayerSuperCubeView::throwCard refers to this type;
    // RegisterBoosterBarTypes does not register it.
    types.Component<BoostersThrowCard>("BoostersThrowCard")
        .Field("_baseCardPresenterPrefab", &BoostersThrowCard::_baseCardPresenterPrefab)
        .Field("_boosterParent", &BoostersThrowCard::_boosterParent)
        .Field("_overrideSoundCardToClipName", &BoostersThrowCard::_overrideSoundCardToClipName);

    // Only the link to the view is registered. Unlike PlayerSuperCubePresenter, this presenter
    // gets no methods callable by name here.
    types.Component<PlayerInGameBoosterPresenter>("PlayerInGameBoosterPresenter")
        .Field("View", &PlayerInGameBoosterPresenter::View);
    using RowView = PlayerInGameBoosterView;
    types.Component<RowView>("PlayerInGameBoosterView")
        .Field("_throwCardTrigger", &RowView::_throwCardTrigger)
        .Field("_throwCardAnimator", &RowView::_throwCardAnimator)
        .Field("_throwCard", &RowView::_throwCard)
        .Field("_throwCardAnimatorLayerName", &RowView::_throwCardAnimatorLayerName)
        .Field("_boosterItemsList", &RowView::_boosterItemsList);

    using Inventory = InGameBoosterInventoryView;
    // The _directExchangePanel field belongs to this type; the exchange's own texts and holders
    // are registered separately with InGameBoostersDirectExchange below.
    types.Component<Inventory>("InGameBoosterInventoryView")
        .Field("_animator", &Inventory::_animator)
        .Field("_balanceUpdateAnimationTrigger", &Inventory::_balanceUpdateAnimationTrigger)
        .Field("_directExchangePanel", &Inventory::_directExchangePanel)
        .Field("_bannerLocation", &Inventory::_bannerLocation)
        .Field("_plusButtonContainer", &Inventory::_plusButtonContainer)
        .Field("_balanceText", &Inventory::_balanceText)
        .Field("_costText", &Inventory::_costText);
    using Exchange = InGameBoostersDirectExchange;
    // The unusual spelling in _directExchangePanelTextSizeInPrecetntage is part of the registered
    // name. Changing the string changes the name the field is known by, even though the code would
    // still compile.
    types.Component<Exchange>("InGameBoostersDirectExchange")
        .Field("_directExchangeTextPanel", &Exchange::_directExchangeTextPanel)
        .Field("_directExchangeCostTmp", &Exchange::_directExchangeCostTmp)
        .Field("_directExchangePanelTextSizeInPrecetntage",
               &Exchange::_directExchangePanelTextSizeInPrecetntage)
        .Field("_directExchangeGoodsListView", &Exchange::_directExchangeGoodsListView)
        .Field("_secondaryTrailParent", &Exchange::_secondaryTrailParent)
        .Field("_loadingGemHolder", &Exchange::_loadingGemHolder);

    types.Component<InGameBoostersView>("InGameBoostersView")
        .Field("boostersHolder", &InGameBoostersView::boostersHolder);
    using Deal = BoosterCardDealView;
    // Delay, duration and the two curves are registered next to the card asset and its holder, so
    // the deal's timing and easing are data of the component and not constants in this function.
    types.Component<Deal>("BoosterCardDealView")
        .Field("_cardAsset", &Deal::_cardAsset)
        .Field("_cardsHolder", &Deal::_cardsHolder)
        .Field("_delayBetweenCardsTween", &Deal::_delayBetweenCardsTween)
        .Field("_moveToHandDuration", &Deal::_moveToHandDuration)
        .Field("_moveToHandCurve", &Deal::_moveToHandCurve)
        .Field("_rotateToHandCurve", &Deal::_rotateToHandCurve);
}
