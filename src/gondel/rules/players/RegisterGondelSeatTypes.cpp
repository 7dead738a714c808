/*
 * Describes the seat's components to the engine's type registry, pairing each name with a C++
 * type, field or method. RegisterGondelSeatTypes is the entry point; it passes one registry first
 * to the widget registrations and then to those of the seat's view, presenter and player. Each
 * Component call returns a builder on which fields and methods are chained. Types built on a
 * shared framework part pass their builder through a helper and then add their own fields.
 */
#include "gondel/flow/match/GondelTypeRegistrations.h"

#include "cardgame/table/EndRound.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "gondel/flow/cards/AnimationQueueHandler.h"
#include "gondel/presentation/animations/GondelPlayerFreezeView.h"
#include "gondel/presentation/table/GondelAvatarInGameAnimationEventsController.h"
#include "gondel/presentation/table/GondelEndRoundPlayerView.h"
#include "gondel/presentation/table/GondelFloatingDeckPresenter.h"
#include "gondel/presentation/table/GondelGlobalTimerView.h"
#include "gondel/presentation/table/GondelGoodsInventoryTooltipView.h"
#include "gondel/presentation/table/GondelManualDrawIndicator.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "gondel/presentation/table/GondelPlayerView.h"
#include "gondel/presentation/table/GondelTurnIndicatorView.h"
#include "gondel/presentation/table/KelmoButtonPresenter.h"
#include "gondel/presentation/table/LastCardBubbleView.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/RegisterGoodsViewTypes.h"

namespace {

// The small widgets around the seats and the draw pile.
void RegisterSeatWidgetTypes(engine::Types& types) {
    // Each name is a plain string beside a member pointer. The compiler checks the pointer but not
    // the string, so renaming a member leaves its registered name as it was, and the two must be
    // kept in step by hand.
    types.Component<AnimationQueueHandler>("AnimationQueueHandler")
        .Field("_animation", &AnimationQueueHandler::_animation)
        .Field("_animationsFadeLength", &AnimationQueueHandler::_animationsFadeLength);
    using Arrow = GondelTurnIndicatorView;
    // The registered names follow the members' own spelling letter for letter. Changing the
    // spelling in the string alone changes the name under which the field is known.
    types.Component<Arrow>("GondelTurnIndicatorView")
        .Field("_playerTurnIndicationAnimation", &Arrow::_playerTurnIndicationAnimation)
        .Field("_oponentTurnIndicationAnimation", &Arrow::_oponentTurnIndicationAnimation)
        .Field("_playerTurnIndicationPosition", &Arrow::_playerTurnIndicationPosition)
        .Field("_opponentTurnIndicationPosition", &Arrow::_opponentTurnIndicationPosition);
    types.Component<GondelGlobalTimerView>("GondelGlobalTimerView")
        .Field("timerObject", &GondelGlobalTimerView::timerObject)
        .Field("tickingIdleAnimation", &GondelGlobalTimerView::tickingIdleAnimation);
    types.Component<LastCardBubbleView>("LastCardBubbleView")
        .Field("_animation", &LastCardBubbleView::_animation)
        .Field("_appearAnimationClip", &LastCardBubbleView::_appearAnimationClip)
        .Field("_diappearAnimationClip", &LastCardBubbleView::_diappearAnimationClip);
    // Registered by name alone: no field or method is listed, yet the component type itself is
    // still made known.
    types.Component<KelmoButtonView>("KelmoButtonView");
    // Method entries make a function known by name next to the data fields. A search for C++
    // callers alone may therefore not show every use, so check these strings before renaming or
    // removing such a function.
    types.Component<KelmoButtonPresenter>("KelmoButtonPresenter")
        .Field("View", &KelmoButtonPresenter::View)
        .Method("KelmoButtonClicked", &KelmoButtonPresenter::KelmoButtonClicked);
    // Registers one field and one method: the audio clip is data, while the sound function is
    // entered by its name.
    types.Component<GondelManualDrawIndicator>("GondelManualDrawIndicator")
        .Field("drawAudioClip", &GondelManualDrawIndicator::drawAudioClip)
        .Method("AnimEventPlayArrowSound", &GondelManualDrawIndicator::AnimEventPlayArrowSound);
    types.Component<GondelFloatingDeckView>("GondelFloatingDeckView")
        .Field("numberOfCardsText", &GondelFloatingDeckView::numberOfCardsText);
    types.Component<GondelFloatingDeckPresenter>("GondelFloatingDeckPresenter")
        .Field("View", &GondelFloatingDeckPresenter::View)
        .Field("_maxAmountToPresent", &GondelFloatingDeckPresenter::_maxAmountToPresent);
    using Events = GondelAvatarInGameAnimationEventsController;
    // The aliases in this function only shorten the member pointers. The registered name is the
    // full class name in the string, so renaming an alias has no effect on the registry.
    types.Component<Events>("GondelAvatarInGameAnimationEventsController")
        .Field("TricksToShow", &Events::TricksToShow)
        .Field("PlayerStartingBid", &Events::PlayerStartingBid)
        .Field("RoundEndBidPointsToShow", &Events::RoundEndBidPointsToShow)
        .Field("TotalPointsText", &Events::TotalPointsText)
        .Method("UpdateTrick", &Events::UpdateTrick)
        .Method("TotalPoints", &Events::TotalPoints)
        .Method("RoundEndBidPoints", &Events::RoundEndBidPoints)
        .Method("TrickTaken", &Events::TrickTaken);
    using EndRound = GondelEndRoundPlayerView;
    // This alias is local to the function and hides an outer type of the same name from here to
    // the closing brace.
    types.Component<EndRound>("GondelEndRoundPlayerView")
        .Field("avatarInGameAnimationEventsController",
               &EndRound::avatarInGameAnimationEventsController)
        .Field("_pointsCalcTextInitialPosition", &EndRound::_pointsCalcTextInitialPosition)
        .Field("_pointsCalcTextInitialScale", &EndRound::_pointsCalcTextInitialScale);
    using Tooltip = GondelGoodsInventoryTooltipView;
    // The builder is held in a named variable so that it can be handed to the helper on the next
    // line.
    auto tooltip = types.Component<Tooltip>("GondelGoodsInventoryTooltipView");
    // The helper returns something that Field can be chained on, so the tooltip's own
    // _minimumWidth is added after the fields shared by goods list tooltips. The template argument
    // is given explicitly to name the concrete tooltip type.
    GoodsListTooltipFields<Tooltip>(tooltip).Field("_minimumWidth", &Tooltip::_minimumWidth);
}

// The seat: its view with both sides' widgets, and its presenter.
void RegisterSeatTypes(engine::Types& types) {
    using V = GondelPlayerView;
    // The same pattern as the tooltip: PlayerViewFields gets the builder first, and the fields
    // particular to this view are chained on its result. Most widgets come in a client or player
    // version and an opponent version, so a new one of that kind needs two entries.
    auto view = types.Component<V>("GondelPlayerView");
    PlayerViewFields(view)
        .Field("_cardAsset", &V::_cardAsset)
        .Field("_playerCardDeck", &V::_playerCardDeck)
        .Field("_opponentCardDeck", &V::_opponentCardDeck)
        .Field("_clientPlayerRoundScore", &V::_clientPlayerRoundScore)
        .Field("_opponentPlayerRoundScore", &V::_opponentPlayerRoundScore)
        .Field("pointsFormat", &V::pointsFormat)
        .Field("_playerGlobalTimerIndication", &V::_playerGlobalTimerIndication)
        .Field("_opponentGlobalTimerIndication", &V::_opponentGlobalTimerIndication)
        .Field("_playerGlobalTimerView", &V::_playerGlobalTimerView)
        .Field("_opponentGlobalTimerView", &V::_opponentGlobalTimerView)
        .Field("_playerAvatarButton", &V::_playerAvatarButton)
        .Field("_opponentAvatarButton", &V::_opponentAvatarButton)
        .Field("_lasrLastCardBubbleView", &V::_lasrLastCardBubbleView)
        .Field("clientFreezeView", &V::clientFreezeView)
        .Field("opponentFreezeView", &V::opponentFreezeView)
        .Field("_clientAnimationQueueHandler", &V::_clientAnimationQueueHandler)
        .Field("_ShowWinButtonAnimationClip", &V::_ShowWinButtonAnimationClip)
        .Field("_WinButtonIdleAnimationClip", &V::_WinButtonIdleAnimationClip)
        .Field("_hideWinButtonAnimationClip", &V::_hideWinButtonAnimationClip)
        .Field("_showWinAnimationClip", &V::_showWinAnimationClip)
        .Field("_showLoseAnimationClip", &V::_showLoseAnimationClip)
        .Field("_showMomentumAnimationClip", &V::_showMomentumAnimationClip)
        .Field("_momentumClientCardsObject", &V::_momentumClientCardsObject);
    using P = GondelPlayerPresenter;
    // Besides its View, the presenter registers two handlers by name, for the win button and for
    // the avatar button.
    types.Component<P>("GondelPlayerPresenter")
        .Field("View", &P::View)
        .Method("WinButtonPressed", &P::WinButtonPressed)
        .Method("OnAvatarButtonClicked", &P::OnAvatarButtonClicked);
    // GondelPlayer declares no data members of its own, so the helper's fields are enough and its
    // result is not chained further. A field added to the class would have to be registered here
    // as well.
    auto player = types.Component<GondelPlayer>("GondelPlayer");
    PlayerFields(player);
}

}  // namespace

// The seats, their widgets and the draw pile's small widgets.
void RegisterGondelSeatTypes(engine::Types& types) {
    // Both calls fill the same registry, and a new seat component belongs in one of these two
    // functions to be registered from here.
    RegisterSeatWidgetTypes(types);
    RegisterSeatTypes(types);
}
