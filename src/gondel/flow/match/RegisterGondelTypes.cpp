#include "gondel/flow/match/RegisterGondelTypes.h"

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

#include "cardgame/cards/DealCards.h"
#include "cardgame/navbar/NavBarPresenter.h"
#include "cardgame/players/PlayerDirector.h"
#include "cardgame/records/EndGameResultType.h"
#include "cardgame/services/GameAssetsProvider.h"
#include "cardgame/table/EndRound.h"
#include "cardgame/table/MomentumFlow.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "cardgame/table/Turn.h"
#include "cardgame/views/GoodsInventoryView.h"
#include "cardgame/views/RegisterCardgameViewTypes.h"
#include "engine/assets/DataKinds.h"
#include "engine/assets/Template.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gondel/flow/cards/AnimationQueueHandler.h"
#include "gondel/flow/cards/GondelCardDeck.h"
#include "gondel/flow/cards/GondelDealAndDiscardAnimationHandler.h"
#include "gondel/flow/cards/GondelDealCards.h"
#include "gondel/flow/cards/GondelSuitAssetData.h"
#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/flow/cards/GondelThrowCardAnimationDataWithParams.h"
#include "gondel/flow/cards/GondelThrowCardAnimationDictionary.h"
#include "gondel/flow/cards/GondelVisualCardData.h"
#include "gondel/flow/endgame/EndGameLevelUpPopUpPhase.h"
#include "gondel/flow/endgame/EndGamePointsSummaryPhase.h"
#include "gondel/flow/endgame/EndGameRewardSummaryPhase.h"
#include "gondel/flow/endgame/GondelEndGameDeclarationPhase.h"
#include "gondel/flow/endgame/GondelEndGameInterstitialsPhase.h"
#include "gondel/flow/endgame/GondelEndGameKelmoPhase.h"
#include "gondel/flow/endgame/GondelEndGameLevelUpPopUpPhase.h"
#include "gondel/flow/endgame/GondelEndGameMetaWIthUIPhasePhase.h"
#include "gondel/flow/endgame/GondelEndGameStep.h"
#include "gondel/flow/endgame/GondelEndGameUpdateElementsPhase.h"
#include "gondel/flow/endgame/GondelImmediateLastEndGamePhase.h"
#include "gondel/flow/endgame/GondelPostBalanceUpdateStep.h"
#include "gondel/flow/endgame/GondelPreEndGameStep.h"
#include "gondel/flow/endgame/GondelUniqueLevelsPhase.h"
#include "gondel/flow/endgame/PreGamePopupUniqueLevelView.h"
#include "gondel/flow/endgame/QuitAndRevivePopupUniqueLevelView.h"
#include "gondel/flow/goods/GondelGoodsInventoryGameStep.h"
#include "gondel/flow/goods/GondelIGMITokenCometView.h"
#include "gondel/flow/goods/InGameGoodViewContainer.h"
#include "gondel/flow/goods/InGameGoodsCometManager.h"
#include "gondel/flow/goods/InGameGoodsViewHandler.h"
#include "gondel/flow/goods/InGameTokenParticlesByChallengeType.h"
#include "gondel/flow/match/GondelAssetResponseData.h"
#include "gondel/flow/match/GondelAssetsProvider.h"
#include "gondel/flow/match/GondelAwardsDirector.h"
#include "gondel/flow/match/GondelEndRound.h"
#include "gondel/flow/match/GondelMomentumFlow.h"
#include "gondel/flow/match/GondelPhase.h"
#include "gondel/flow/match/GondelRound.h"
#include "gondel/flow/revive/BackpackReviveScreen.h"
#include "gondel/flow/revive/MomentumPanelReviveScreen.h"
#include "gondel/flow/revive/ReviveFlowView.h"
#include "gondel/flow/revive/ReviveFlowViewV2.h"
#include "gondel/flow/revive/ReviveScreenType.h"
#include "gondel/flow/revive/ReviveScreenView.h"
#include "gondel/flow/revive/ReviveUpperBannerViewStateHandler.h"
#include "gondel/flow/steps/GondelInitNavBarGameStep.h"
#include "gondel/flow/steps/GondelLoadPlayersGameStep.h"
#include "gondel/flow/steps/GondelMatchmakingStep.h"
#include "gondel/flow/steps/GondelPlayerInGameBoosterGameStep.h"
#include "gondel/flow/steps/GondelPlayerSuperCubeBoosterGameStep.h"
#include "gondel/flow/steps/GondelStartGameStep.h"
#include "gondel/presentation/DiscardAnimation.h"
#include "gondel/presentation/FakeOpenPopup.h"
#include "gondel/presentation/GondelDealAnimation.h"
#include "gondel/presentation/GondelHintController.h"
#include "gondel/presentation/GondelMatchMakingPresenter.h"
#include "gondel/presentation/GondelMomentumInGameView.h"
#include "gondel/presentation/KeyedAssetLoader.h"
#include "gondel/presentation/MomentumInGameView.h"
#include "gondel/presentation/ShuffleAnimation.h"
#include "gondel/presentation/ToggleButton.h"
#include "gondel/presentation/VoskDemoLobby.h"
#include "gondel/presentation/animations/DiscardAllSpecialCardMVPAnimation.h"
#include "gondel/presentation/animations/DrawAndPlayView.h"
#include "gondel/presentation/animations/DrawAnimationController.h"
#include "gondel/presentation/animations/GondelConsumeAnimationSoundController.h"
#include "gondel/presentation/animations/GondelConsumeCardAnimation.h"
#include "gondel/presentation/animations/GondelFreezeComet.h"
#include "gondel/presentation/animations/GondelPlayerFreezeView.h"
#include "gondel/presentation/animations/LuckyDrawView.h"
#include "gondel/presentation/animations/SpecialCardChangeColorPresenter.h"
#include "gondel/presentation/animations/SpecialCardChangeDualColorPresenter.h"
#include "gondel/presentation/animations/SpecialCardDiscardAllPresenter.h"
#include "gondel/presentation/animations/SpecialCardFreezePresenter.h"
#include "gondel/presentation/animations/SpecialCardKingPresenter.h"
#include "gondel/presentation/animations/SpecialCardPlusPresenter.h"
#include "gondel/presentation/animations/SpecialCardPlusTwoPresenter.h"
#include "gondel/presentation/animations/TrumpIndicatorComponent.h"
#include "gondel/presentation/animations/TrumpSelectPresenter.h"
#include "gondel/presentation/screens/GondelEndGameAvatarView.h"
#include "gondel/presentation/screens/GondelEndGamePresenter.h"
#include "gondel/presentation/screens/GondelEndGameRewardsView.h"
#include "gondel/presentation/screens/GondelHowToPlayPopup.h"
#include "gondel/presentation/screens/GondelMatchMakingView.h"
#include "gondel/presentation/screens/GondelPhaseStarContainerView.h"
#include "gondel/presentation/screens/GondelPhasesAnimationController.h"
#include "gondel/presentation/screens/GondelPhasesPresenter.h"
#include "gondel/presentation/screens/GondelPhasesProgressView.h"
#include "gondel/presentation/screens/GondelPhasesRadialLayout.h"
#include "gondel/presentation/screens/GondelPhasesView.h"
#include "gondel/presentation/screens/GondelPurchaseFailedPopupView.h"
#include "gondel/presentation/screens/GondelQuitQuestionPopup.h"
#include "gondel/presentation/screens/KelmoHowToPlayPopup.h"
#include "gondel/presentation/screens/MatchMakingKeyedAssetsManager.h"
#include "gondel/presentation/screens/PhasesStarView.h"
#include "gondel/presentation/screens/RegisterEndGameVideoTypes.h"
#include "gondel/presentation/screens/VoskFlatAvatarSelectionPopup.h"
#include "gondel/presentation/screens/VoskPointGapEndGameView.h"
#include "gondel/presentation/screens/VoskStarsView.h"
#include "gondel/presentation/table/AnimationReadyMaterial.h"
#include "gondel/presentation/table/GAMEPlayer.h"
#include "gondel/presentation/table/GameInitiator.h"
#include "gondel/presentation/table/GondelAvatarInGameAnimationEventsController.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelCardView.h"
#include "gondel/presentation/table/GondelEndRoundPlayerView.h"
#include "gondel/presentation/table/GondelFloatingDeckPresenter.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "gondel/presentation/table/GondelGlobalTimerView.h"
#include "gondel/presentation/table/GondelGoodsInventoryTooltipView.h"
#include "gondel/presentation/table/GondelInGameNavBarPresenter.h"
#include "gondel/presentation/table/GondelInGameNavBarView.h"
#include "gondel/presentation/table/GondelManualDrawIndicator.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "gondel/presentation/table/GondelPlayerView.h"
#include "gondel/presentation/table/GondelTableObjectPlacementController.h"
#include "gondel/presentation/table/GondelTurnIndicatorView.h"
#include "gondel/presentation/table/KelmoButtonPresenter.h"
#include "gondel/presentation/table/KeyedAssetsManager.h"
#include "gondel/presentation/table/LastCardBubbleView.h"
#include "gondel/presentation/table/SpecialCardIdToRectTransformDictionary.h"
#include "gondel/presentation/table/TapReleaseEffect.h"
#include "gondel/presentation/table/TriggerAnimationSoundView.h"
#include "gondel/presentation/table/VoskTargetBuyInNavBarComponent.h"
#include "gondel/rules/cards/ConsumeCard.h"
#include "gondel/rules/cards/DrawCard.h"
#include "gondel/rules/cards/GondelConsumeCard.h"
#include "gondel/rules/match/GondelSocketCommunicationService.h"
#include "gondel/rules/match/GondelSupportTextService.h"
#include "gondel/rules/phases/GondelTurn.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "lobby/views/FlatAvatarView.h"
#include "lobby/views/RegisterLobbyViewTypes.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "missions/model/ChallengeTypes.h"
#include "platform/popups/RegisterPlatformPopupTypes.h"
#include "platform/widgets/CurrencyBalanceView.h"
#include "ui/GoodsPanelGroupView.h"
#include "ui/QuarloNameEditToolTipView.h"
#include "ui/RegisterUiBaseTypes.h"

namespace {

// Every challenge kind under its name, so that the card art authors its
// challenge lists by name.
template <std::size_t... I>
void RegisterChallengeTypes(engine::Types& types, std::index_sequence<I...>) {
    types.Enum<ChallengeTypes>(
        "ChallengeTypes",
        {{ChallengeTypesName(ALL_CHALLENGE_TYPES[I]).value(), ALL_CHALLENGE_TYPES[I]}...});
}

// The tuning fields of a throw record, for each record kind.
template <typename T>
void ThrowRecordFields(engine::TypeBuilder<T> type) {
    using D = GondelThrowCardAnimationData;
    type.Field("cardSpeed", &D::cardSpeed)
        .Field("cardAnimCurveOnTable", &D::cardAnimCurveOnTable)
        .Field("cardScaleCurve", &D::cardScaleCurve)
        .Field("cardRotationCurve", &D::cardRotationCurve)
        .Field("cardRotationOnTableMaxOffset", &D::cardRotationOnTableMaxOffset)
        .Field("cardShadowMoveCurve", &D::cardShadowMoveCurve)
        .Field("vector3DoLocalMove", &D::vector3DoLocalMove)
        .Field("cardShadowScale", &D::cardShadowScale)
        .Field("cardChildRotationCurve", &D::cardChildRotationCurve)
        .Field("vector3DoLocalRotate", &D::vector3DoLocalRotate)
        .Field("cardRotationMode", &D::cardRotationMode)
        .Field("vfxAnimationName", &D::vfxAnimationName);
}

// The draw animations and the small card effects, with the methods that
// animation events call.
void RegisterEffectTypes(engine::Types& types) {
    using D = DrawAnimationController;
    types.Component<D>("DrawAnimationController")
        .Field("cardSpeedPresentation", &D::cardSpeedPresentation)
        .Field("cardSizeMultiplierPresentation", &D::cardSizeMultiplierPresentation)
        .Field("delayCoefficientBeforeRotate", &D::delayCoefficientBeforeRotate)
        .Field("cardSpeedToHand", &D::cardSpeedToHand)
        .Field("cardSizeMultiplierToHand", &D::cardSizeMultiplierToHand)
        .Field("overlapTime", &D::overlapTime)
        .Field("cardSpeedOpponent", &D::cardSpeedOpponent)
        .Field("cardSizeMultiplierOpponent", &D::cardSizeMultiplierOpponent)
        .Field("overlapTimeOpponent", &D::overlapTimeOpponent)
        .Field("cardShadowScale", &D::cardShadowScale)
        .Field("shadowOffsetOpponent", &D::shadowOffsetOpponent)
        .Field("cardSpeedIdle", &D::cardSpeedIdle)
        .Field("cardMoveCurveXPresentation", &D::cardMoveCurveXPresentation)
        .Field("cardMoveCurveYPresentation", &D::cardMoveCurveYPresentation)
        .Field("cardScaleCurvePresentation", &D::cardScaleCurvePresentation)
        .Field("cardRotationCurvePresentation", &D::cardRotationCurvePresentation)
        .Field("cardShadowMoveCurvePresentation", &D::cardShadowMoveCurvePresentation)
        .Field("cardMoveCurveToHand", &D::cardMoveCurveToHand)
        .Field("cardScaleCurveToHand", &D::cardScaleCurveToHand)
        .Field("cardMoveCurveXOpponent", &D::cardMoveCurveXOpponent)
        .Field("cardMoveCurveYOpponent", &D::cardMoveCurveYOpponent)
        .Field("cardScaleCurveOpponent", &D::cardScaleCurveOpponent)
        .Field("cardShadowMoveCurveOpponent", &D::cardShadowMoveCurveOpponent)
        .Field("cardMoveCurveIdle", &D::cardMoveCurveIdle)
        .Field("cardRotationCurveIdle", &D::cardRotationCurveIdle)
        .Field("shadowOffset", &D::shadowOffset)
        .Field("vector3RotationPresentation", &D::vector3RotationPresentation)
        .Field("vector3MoveIdle", &D::vector3MoveIdle)
        .Field("vector3RotateIdle", &D::vector3RotateIdle);
    using M = DiscardAllSpecialCardMVPAnimation;
    types.Component<M>("DiscardAllSpecialCardMVPAnimation")
        .Field("DELAY_BEFORE_FADE_OUT", &M::DELAY_BEFORE_FADE_OUT)
        .Field("counterVfx", &M::counterVfx)
        .Field("floatingNumber", &M::floatingNumber)
        .Field("numberText", &M::numberText);
    types.Component<TapReleaseEffect>("TapReleaseEffect")
        .Field("doubleTapInterval", &TapReleaseEffect::doubleTapInterval)
        .Field("objectScaleFactor", &TapReleaseEffect::objectScaleFactor)
        .Field("tapAnimDuration", &TapReleaseEffect::tapAnimDuration)
        .Field("TapEase", &TapReleaseEffect::TapEase)
        .Field("releaseAnimDuration", &TapReleaseEffect::releaseAnimDuration)
        .Field("ReleaseEase", &TapReleaseEffect::ReleaseEase);
    using S = TriggerAnimationSoundView;
    types.Component<S>("TriggerAnimationSoundView")
        .Method("PlayAnimationSound",
                static_cast<void (S::*)(std::string)>(&S::PlayAnimationSound));
}

// A special-card view with the sound method its clips' events call.
template <typename V>
engine::TypeBuilder<V> SpecialCardViewType(engine::Types& types, const char* name) {
    auto type = types.Component<V>(name);
    type.Method("PlayAnimationSound",
                static_cast<void (V::*)(std::string)>(&V::PlayAnimationSound));
    return type;
}

// A special-card presenter with its view.
template <typename P>
void SpecialCardPresenterType(engine::Types& types, const char* name) {
    types.Component<P>(name).Field("View", &P::View);
}

// The special-card effects, the trump widgets, the lucky draw and the
// draw-and-play presentation, with the methods their buttons call.
void RegisterOverlayTypes(engine::Types& types) {
    using C = SpecialCardChangeColorView;
    SpecialCardViewType<C>(types, "SpecialCardChangeColorView")
        .Field("animator", &C::animator)
        .Field("buttons", &C::buttons)
        .Field("colorToAnimationName", &C::colorToAnimationName)
        .Field("_idleAnimationClip", &C::_idleAnimationClip)
        .Field("_entranceAnimationClip", &C::_entranceAnimationClip)
        .Field("_changeToColorAnimationClip", &C::_changeToColorAnimationClip)
        .Method("PlayerPressedOnColor", &C::PlayerPressedOnColor);
    using DA = SpecialCardDiscardAllView;
    SpecialCardViewType<DA>(types, "SpecialCardDiscardAllView")
        .Field("counter", &DA::counter)
        .Field("discardAllSpecialCardMvpAnimation", &DA::discardAllSpecialCardMvpAnimation);
    SpecialCardViewType<SpecialCardKingView>(types, "SpecialCardKingView")
        .Field("anim", &SpecialCardKingView::anim);
    using PV = SpecialCardPlusView;
    SpecialCardViewType<PV>(types, "SpecialCardPlusView")
        .Field("_animator", &PV::_animator)
        .Field("colorToAnimationName", &PV::colorToAnimationName)
        .Field("_delayBeforeAnimationStart", &PV::_delayBeforeAnimationStart);
    SpecialCardViewType<SpecialCardPlusTwoView>(types, "SpecialCardPlusTwoView")
        .Field("counter", &SpecialCardPlusTwoView::counter);
    SpecialCardPresenterType<SpecialCardChangeColorPresenter>(types,
                                                              "SpecialCardChangeColorPresenter");
    SpecialCardPresenterType<SpecialCardChangeDualColorPresenter>(
        types, "SpecialCardChangeDualColorPresenter");
    SpecialCardPresenterType<SpecialCardDiscardAllPresenter>(types,
                                                             "SpecialCardDiscardAllPresenter");
    SpecialCardPresenterType<SpecialCardKingPresenter>(types, "SpecialCardKingPresenter");
    SpecialCardPresenterType<SpecialCardPlusPresenter>(types, "SpecialCardPlusPresenter");
    SpecialCardPresenterType<SpecialCardPlusTwoPresenter>(types, "SpecialCardPlusTwoPresenter");

    using TV = TrumpSelectView;
    types.Component<TV>("TrumpSelectView")
        .Field("_animator", &TV::_animator)
        .Field("_clubSelectedAnimationTrigger", &TV::_clubSelectedAnimationTrigger)
        .Field("_diamondSelectedAnimationTrigger", &TV::_diamondSelectedAnimationTrigger)
        .Field("_heartsSelectedAnimationTrigger", &TV::_heartsSelectedAnimationTrigger)
        .Field("_spadesSelectedAnimationTrigger", &TV::_spadesSelectedAnimationTrigger);
    types.Component<TrumpSelectPresenter>("TrumpSelectPresenter")
        .Field("View", &TrumpSelectPresenter::View);
    using TI = TrumpIndicatorComponent;
    types.Component<TI>("TrumpIndicatorComponent")
        .Field("_animation", &TI::_animation)
        .Field("suitIcon", &TI::suitIcon);

    using L = LuckyDrawView;
    types.Component<L>("LuckyDrawView")
        .Field("_clientHolder", &L::_clientHolder)
        .Field("_opponentHolder", &L::_opponentHolder)
        .Field("_clientCards", &L::_clientCards)
        .Field("_opponentCards", &L::_opponentCards)
        .Field("_playerAnimator", &L::_playerAnimator)
        .Field("_opponentAnimator", &L::_opponentAnimator)
        .Field("_playerSelectAnimation", &L::_playerSelectAnimation);
    using DP = DrawAndPlayView;
    types.Component<DP>("DrawAndPlayView")
        .Field("_drawAndPlayParent", &DP::_drawAndPlayParent)
        .Field("_drawParent", &DP::_drawParent)
        .Field("_drawAnimationController", &DP::_drawAnimationController)
        .Field("_playButton", &DP::_playButton)
        .Field("_playClickArea", &DP::_playClickArea)
        .Field("_KeepButton", &DP::_KeepButton)
        .Field("_keepClickArea", &DP::_keepClickArea)
        .Field("_spread", &DP::_spread)
        .Field("_visuals", &DP::_visuals)
        .Method("Play", &DP::Play)
        .Method("Pass", &DP::Pass);
}

void RegisterTableTypes(engine::Types& types) {
    auto view = types.Component<GondelCardView>("GondelCardView");
    BaseCardViewFields(view)
        .Field("_cardImagesToFade", &GondelCardView::_cardImagesToFade)
        .Field("_CardUnplayable", &GondelCardView::_CardUnplayable)
        .Field("_mainImage", &GondelCardView::_mainImage)
        .Field("_iconImage", &GondelCardView::_iconImage)
        .Field("_cornerImage", &GondelCardView::_cornerImage)
        .Field("_outline", &GondelCardView::_outline)
        .Field("_onDragDone", &GondelCardView::_onDragDone)
        .Field("CardToVfx", &GondelCardView::CardToVfx);
    auto presenter = types.Component<GondelCardPresenter>("GondelCardPresenter");
    BaseCardPresenterFields(presenter)
        .Field("_animation", &GondelCardPresenter::_animation)
        .Field("_freezeCardView", &GondelCardPresenter::_freezeCardView)
        .Field("_logo", &GondelCardPresenter::_logo)
        .Field("_pushValue", &GondelCardPresenter::_pushValue)
        .Field("_superHighlightHeightAddition", &GondelCardPresenter::_superHighlightHeightAddition)
        .Field("delayforChangeSprite", &GondelCardPresenter::delayforChangeSprite)
        .Field("switchColorAnim", &GondelCardPresenter::switchColorAnim)
        .Field("_cardRevealAnim", &GondelCardPresenter::_cardRevealAnim)
        .Method("OnCardMoved", &BaseCardPresenter::OnCardMoved);
    types.Component<GondelFreezeCardView>("GondelFreezeCardView")
        .Field("_animator", &GondelFreezeCardView::_animator)
        .Field("_animation", &GondelFreezeCardView::_animation)
        .Field("_invalidPlay", &GondelFreezeCardView::_invalidPlay)
        .Field("_freezeCometTarget", &GondelFreezeCardView::_freezeCometTarget);
    types.Component<AnimationReadyMaterial>("AnimationReadyMaterial")
        .Field("material", &AnimationReadyMaterial::material)
        .Field("_image", &AnimationReadyMaterial::_image)
        .Field("propertyName1", &AnimationReadyMaterial::propertyName1)
        .Field("propertyName2", &AnimationReadyMaterial::propertyName2)
        .Field("propertyName3", &AnimationReadyMaterial::propertyName3)
        .Field("floatProperty1", &AnimationReadyMaterial::floatProperty1)
        .Field("floatProperty2", &AnimationReadyMaterial::floatProperty2)
        .Field("floatProperty3", &AnimationReadyMaterial::floatProperty3);

    auto deck = types.Component<GondelCardDeck>("GondelCardDeck");
    CardDeckFields(deck)
        .Field("_animationDuration", &GondelCardDeck::_animationDuration)
        .Field("_animationDelay", &GondelCardDeck::_animationDelay)
        .Field("_animationCurve", &GondelCardDeck::_animationCurve)
        .Field("_opponentCardCounter", &GondelCardDeck::_opponentCardCounter)
        .Field("_resetDeckIdleTime", &GondelCardDeck::_resetDeckIdleTime)
        .Field("_resetDeckReHighlightDelay", &GondelCardDeck::_resetDeckReHighlightDelay)
        .Field("_colorSortingRule", &GondelCardDeck::_colorSortingRule)
        .Field("_cardCountBrowsingThreshold", &GondelCardDeck::_cardCountBrowsingThreshold);
    RegisterEffectTypes(types);
    RegisterOverlayTypes(types);

    using Kinds = engine::DataKinds<GondelThrowCardAnimationData>;
    ThrowRecordFields(Kinds::Register<GondelThrowCardAnimationData>(types));
    ThrowRecordFields(Kinds::Register<GondelThrowCardAnimationDataWithParams>(types).Field(
        "Params", &GondelThrowCardAnimationDataWithParams::Params));
}

// The seat's frozen-out indicator, the freeze comet and the freeze effect.
void RegisterFreezeTypes(engine::Types& types) {
    using V = GondelPlayerFreezeView;
    types.Component<V>("GondelPlayerFreezeView")
        .Field("playerAnimation", &V::playerAnimation)
        .Field("freezePlayerAnim", &V::freezePlayerAnim)
        .Field("freezeIdlePlayerAnim", &V::freezeIdlePlayerAnim)
        .Field("unfreezePlayerAnim", &V::unfreezePlayerAnim)
        .Field("_changeFrozenOutIndicatorAnim", &V::_changeFrozenOutIndicatorAnim)
        .Field("_freezeIndicatorText", &V::_freezeIndicatorText)
        .Field("_delayForChangeFrozenOutIndicator", &V::_delayForChangeFrozenOutIndicator)
        .Field("_currentFrozenOutIndicator", &V::_currentFrozenOutIndicator);
    using C = GondelFreezeComet;
    types.Component<C>("GondelFreezeComet")
        .Field("_cometItem", &C::_cometItem)
        .Field("_particlesGondel", &C::_particlesGondel)
        .Field("_animDuration", &C::_animDuration)
        .Field("_fadeDuration", &C::_fadeDuration)
        .Field("_scaleAmount", &C::_scaleAmount)
        .Field("_curveX", &C::_curveX)
        .Field("_curveY", &C::_curveY)
        .Field("_curveScale", &C::_curveScale)
        .Field("_offsetTreshold", &C::_offsetTreshold)
        .Field("_offsetKeyTime", &C::_offsetKeyTime)
        .Field("_offsetKeyPower", &C::_offsetKeyPower)
        .Field("_onCometCompleteDelay", &C::_onCometCompleteDelay)
        .Field("_delayBeforeDestroy", &C::_delayBeforeDestroy);
    using P = SpecialCardFreezePresenter;
    types.Component<P>("SpecialCardFreezePresenter")
        .Field("View", &P::View)
        .Field("_cometTemplate", &P::_cometTemplate)
        .Field("_delayBetweenComets", &P::_delayBetweenComets)
        .Field("_cometsContainer", &P::_cometsContainer)
        .Field("_particleSystem", &P::_particleSystem)
        .Field("_particlesStartDelay", &P::_particlesStartDelay)
        .Field("_playParticles", &P::_playParticles);
}

// The small widgets around the seats and the draw pile.
void RegisterSeatWidgetTypes(engine::Types& types) {
    types.Component<AnimationQueueHandler>("AnimationQueueHandler")
        .Field("_animation", &AnimationQueueHandler::_animation)
        .Field("_animationsFadeLength", &AnimationQueueHandler::_animationsFadeLength);
    using Arrow = GondelTurnIndicatorView;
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
    types.Component<KelmoButtonView>("KelmoButtonView");
    types.Component<KelmoButtonPresenter>("KelmoButtonPresenter")
        .Field("View", &KelmoButtonPresenter::View)
        .Method("KelmoButtonClicked", &KelmoButtonPresenter::KelmoButtonClicked);
    types.Component<GondelManualDrawIndicator>("GondelManualDrawIndicator")
        .Field("drawAudioClip", &GondelManualDrawIndicator::drawAudioClip)
        .Method("AnimEventPlayArrowSound", &GondelManualDrawIndicator::AnimEventPlayArrowSound);
    types.Component<GondelFloatingDeckView>("GondelFloatingDeckView")
        .Field("numberOfCardsText", &GondelFloatingDeckView::numberOfCardsText);
    types.Component<GondelFloatingDeckPresenter>("GondelFloatingDeckPresenter")
        .Field("View", &GondelFloatingDeckPresenter::View)
        .Field("_maxAmountToPresent", &GondelFloatingDeckPresenter::_maxAmountToPresent);
    using Events = GondelAvatarInGameAnimationEventsController;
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
    types.Component<EndRound>("GondelEndRoundPlayerView")
        .Field("avatarInGameAnimationEventsController",
               &EndRound::avatarInGameAnimationEventsController)
        .Field("_pointsCalcTextInitialPosition", &EndRound::_pointsCalcTextInitialPosition)
        .Field("_pointsCalcTextInitialScale", &EndRound::_pointsCalcTextInitialScale);
    using Tooltip = GondelGoodsInventoryTooltipView;
    auto tooltip = types.Component<Tooltip>("GondelGoodsInventoryTooltipView");
    GoodsListTooltipFields<Tooltip>(tooltip).Field("_minimumWidth", &Tooltip::_minimumWidth);
}

// The seat: its view with both sides' widgets, and its presenter.
void RegisterSeatTypes(engine::Types& types) {
    using V = GondelPlayerView;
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
    types.Component<P>("GondelPlayerPresenter")
        .Field("View", &P::View)
        .Method("WinButtonPressed", &P::WinButtonPressed)
        .Method("OnAvatarButtonClicked", &P::OnAvatarButtonClicked);
    auto player = types.Component<GondelPlayer>("GondelPlayer");
    PlayerFields(player);
}

// The draw pile, the draw component and the table's placement.
void RegisterDrawPileTypes(engine::Types& types) {
    using P = GondelConsumeCard;
    types.Component<P>("GondelConsumeCard")
        .Field("_cardDeck", &P::_cardDeck)
        .Field("_cardDepthImage", &P::_cardDepthImage)
        .Field("_cardTemplate", &P::_cardTemplate)
        .Field("_clickArea", &P::_clickArea)
        .Field("_highlightObject", &P::_highlightObject)
        .Field("_minimumNumberOfCards", &P::_minimumNumberOfCards)
        .Field("_arrowIndicator", &P::_arrowIndicator)
        .Field("_arrowIndicatorYPosFloatingDeckState", &P::_arrowIndicatorYPosFloatingDeckState)
        .Field("_arrowIndicatorYPosRegularState", &P::_arrowIndicatorYPosRegularState)
        .Field("_cardAnchoredPosition", &P::_cardAnchoredPosition)
        .Field("_cardScale", &P::_cardScale)
        .Field("_consumeCardAnimation", &P::_consumeCardAnimation)
        .Field("_floatingCardDeck", &P::_floatingCardDeck)
        .Method("DrawCardUiClick", &P::DrawCardUiClick);
    types.Component<DrawCard>("DrawCard");
    SpecialCardIdToRectTransformDictionary::RegisterType(types,
                                                         "SpecialCardIdToRectTransformDictionary");
    using C = GondelTableObjectPlacementController;
    types.Component<C>("GondelTableObjectPlacementController")
        .Field("_cardsPosition", &C::_cardsPosition)
        .Field("_specialCardIdToRectTransform", &C::_specialCardIdToRectTransform)
        .Field("consumeCard", &C::consumeCard)
        .Field("throwCardAnimationsDataSO", &C::throwCardAnimationsDataSO)
        .Field("_cardAsset", &C::_cardAsset)
        .Field("_cardSpeed", &C::_cardSpeed)
        .Field("_cardAnimCurveOnTable", &C::_cardAnimCurveOnTable)
        .Field("_cardSizeOnTableMultiplier", &C::_cardSizeOnTableMultiplier)
        .Field("_cardRotationOnTableMaxOffset", &C::_cardRotationOnTableMaxOffset)
        .Field("_maximumCardsInPile", &C::_maximumCardsInPile);
}

// The momentum reward: the flow the round owns and its views.
template <typename V>
void MomentumViewType(engine::Types& types, const char* name) {
    types.Component<V>(name)
        .Field("_animLenght", &V::_animLenght)
        .Field("_delayBeforeStartFirst", &V::_delayBeforeStartFirst)
        .Field("_delayBeforeStart", &V::_delayBeforeStart)
        .Field("_delayBetween", &V::_delayBetween)
        .Field("_scale", &V::_scale)
        .Field("_rotationOffset", &V::_rotationOffset)
        .Field("_RYCardPositionOffset", &V::_RYCardPositionOffset)
        .Field("_GBCardPositionOffset", &V::_GBCardPositionOffset)
        .Field("_moveCurveX", &V::_moveCurveX)
        .Field("_moveCurveY", &V::_moveCurveY)
        .Field("_scaleCurve", &V::_scaleCurve)
        .Field("_cardsIcons", &V::_cardsIcons)
        .Field("_animator", &V::_animator);
}

void RegisterMomentumTypes(engine::Types& types) {
    MomentumViewType<MomentumInGameView>(types, "MomentumInGameView");
    MomentumViewType<GondelMomentumInGameView>(types, "GondelMomentumInGameView");
    types.Component<GondelMomentumFlow>("GondelMomentumFlow")
        .Field("_inGameMomentumReference", &GondelMomentumFlow::_inGameMomentumReference);
}

// The phases overlay: its presenter and view, the two rows, the star slot,
// the radial layout of a row, the celebration overlay and the star flight.
void RegisterPhaseTypes(engine::Types& types) {
    types.Component<PhasesStarView>("PhasesStarView")
        .Field("_imageFill", &PhasesStarView::_imageFill);
    using R = GondelPhasesRadialLayout;
    types.Component<R>("GondelPhasesRadialLayout")
        .Field("fDistance", &R::fDistance)
        .Field("MinAngle", &R::MinAngle)
        .Field("MaxAngle", &R::MaxAngle)
        .Field("StartAngle", &R::StartAngle)
        .Field("OnlyLayoutVisible", &R::OnlyLayoutVisible);
    using Rows = GondelPhasesProgressView;
    types.Component<Rows>("GondelPhasesProgressView")
        .Field("_playerPhaseProgress", &Rows::_playerPhaseProgress)
        .Field("_opponentPhaseProgress", &Rows::_opponentPhaseProgress)
        .Field("_phaseSlotClientTemplate", &Rows::_phaseSlotClientTemplate)
        .Field("_phaseSlotOpponentTemplate", &Rows::_phaseSlotOpponentTemplate);
    using A = GondelPhasesAnimationController;
    types.Component<A>("GondelPhasesAnimationController")
        .Field("_phaseStarTemplate", &A::_phaseStarTemplate)
        .Field("_starAnimationDelay", &A::_starAnimationDelay)
        .Field("_starAnimationDuration", &A::_starAnimationDuration)
        .Field("_opponentStarAnimationDelay", &A::_opponentStarAnimationDelay)
        .Field("_opponentStarAnimationDuration", &A::_opponentStarAnimationDuration)
        .Field("_starMoveCurveX", &A::_starMoveCurveX)
        .Field("_starMoveCurveY", &A::_starMoveCurveY)
        .Field("_starRotateCurve", &A::_starRotateCurve)
        .Field("_starScaleCurve", &A::_starScaleCurve);
    using C = GondelPhaseStarContainerView;
    types.Component<C>("GondelPhaseStarContainerView")
        .Field("_animator", &C::_animator)
        .Field("_clientStarContainer", &C::_clientStarContainer)
        .Field("_opponentStarContainer", &C::_opponentStarContainer)
        .Field("_clientStarOverlayView", &C::_clientStarOverlayView)
        .Field("_opponentStarOverlayView", &C::_opponentStarOverlayView)
        .Field("_clientStripText", &C::_clientStripText)
        .Field("_clientTextHolder", &C::_clientTextHolder)
        .Field("_opponentTextHolder", &C::_opponentTextHolder)
        .Field("_endPhaseStarTemplate", &C::_endPhaseStarTemplate)
        .Field("_endPhaseStarOpponentTemplate", &C::_endPhaseStarOpponentTemplate)
        .Field("_gondelPhasesAnimationController", &C::_gondelPhasesAnimationController)
        .Field("_playerWonAnimation", &C::_playerWonAnimation)
        .Field("_opponentWonAnimation", &C::_opponentWonAnimation)
        .Field("clientWinLastPhaseText", &C::clientWinLastPhaseText)
        .Field("clientWinTexts", &C::clientWinTexts);
    types.Component<GondelPhasesView>("GondelPhasesView")
        .Field("_progressView", &GondelPhasesView::_progressView)
        .Field("_StarsContainerOverlayView", &GondelPhasesView::_StarsContainerOverlayView);
    types.Component<GondelPhasesPresenter>("GondelPhasesPresenter")
        .Field("View", &GondelPhasesPresenter::View);
    types.Component<VoskStarsView>("VoskStarsView")
        .Field("_multiplierText", &VoskStarsView::_multiplierText)
        .Field("_winningStar", &VoskStarsView::_winningStar)
        .Field("_losingStar", &VoskStarsView::_losingStar);
}

// The end-game screen: its presenter and view with the stage clips per
// result, and its rewards, avatar and score-gap widgets.
void RegisterEndGameTypes(engine::Types& types) {
    types.Enum<EndGameResultType>("EndGameResultType",
                                  {{"Win", EndGameResultType::Win},
                                   {"WinFromResign", EndGameResultType::WinFromResign},
                                   {"WinFromTimeOut", EndGameResultType::WinFromTimeOut},
                                   {"Lose", EndGameResultType::Lose},
                                   {"Tie", EndGameResultType::Tie},
                                   {"Resigned", EndGameResultType::Resigned},
                                   {"TimedOut", EndGameResultType::TimedOut},
                                   {"NotSet", EndGameResultType::NotSet}});
    types.Struct<EndGameAnimationsData>("EndGameAnimationsData")
        .Field("AnimationClip", &EndGameAnimationsData::AnimationClip)
        .Field("AnimationSoundEffectName", &EndGameAnimationsData::AnimationSoundEffectName);
    using V = GondelEndGameView;
    types.Component<V>("GondelEndGameView")
        .Field("_animator", &V::_animator)
        .Field("_backToLobbyButton", &V::_backToLobbyButton)
        .Field("_backToLobbyButtonNotification", &V::_backToLobbyButtonNotification)
        .Field("_collectButtonText", &V::_collectButtonText)
        .Field("_collectButtonWin", &V::_collectButtonWin)
        .Field("_collectButtonLose", &V::_collectButtonLose)
        .Field("_declerationContainer", &V::_declerationContainer)
        .Field("_elementsContainer", &V::_elementsContainer)
        .Field("_endGameContainer", &V::_endGameContainer)
        .Field("_endGameStateToKelmoAnimationData", &V::_endGameStateToKelmoAnimationData)
        .Field("_endGameStateToDeclerationAnimationData",
               &V::_endGameStateToDeclerationAnimationData)
        .Field("_endgameStateToTrailAnimationData", &V::_endgameStateToTrailAnimationData)
        .Field("_endgameStateToLeaderboardAnimationData",
               &V::_endgameStateToLeaderboardAnimationData)
        .Field("_goodsMultiplierTemplate", &V::_goodsMultiplierTemplate)
        .Field("_goodsPanelGroupView", &V::_goodsPanelGroupView)
        .Field("_preMultiplicationGoodsGroupView", &V::_preMultiplicationGoodsGroupView)
        .Field("_multiplicationText", &V::_multiplicationText)
        .Field("_gondelRVButton", &V::_gondelRVButton)
        .Field("_antTrailViewHandler", &V::_antTrailViewHandler)
        .Field("_trailProgressionView", &V::_trailProgressionView)
        .Field("_userWinLevelText", &V::_userWinLevelText)
        .Field("_userLoseLevelText", &V::_userLoseLevelText)
        .Field("uniqueLevelWinPanelBg", &V::uniqueLevelWinPanelBg)
        .Field("uniqueLevelLosePanelBg", &V::uniqueLevelLosePanelBg)
        .Field("_skipContainer", &V::_skipContainer)
        .Field("_skipContainerText", &V::_skipContainerText)
        .Field("_goodsMultiplierAudioKey", &V::_goodsMultiplierAudioKey)
        .Field("_goodsMultiHapticDelaySoundStart", &V::_goodsMultiHapticDelaySoundStart)
        .Method("CallNextAnimationStep", &V::CallNextAnimationStep)
        .Method("LeaderboardAnimationDone", &V::LeaderboardAnimationDone);
    using P = GondelEndGamePresenter;
    types.Component<P>("GondelEndGamePresenter")
        .Field("View", &P::View)
        .Field("_navBarPresenter", &P::_navBarPresenter)
        .Method("ContinueButtonClicked", &P::ContinueButtonClicked)
        .Method("SkipRequested", &P::SkipRequested)
        .Method("GoToLobbyClicked", &P::GoToLobbyClicked);
    using R = GondelEndGameRewardsView;
    types.Component<R>("GondelEndGameRewardsView")
        .Field("_coinsAmountText", &R::_coinsAmountText)
        .Field("_voskPointGapEndGameView", &R::_voskPointGapEndGameView)
        .Field("endGameCoinsBalanceView", &R::endGameCoinsBalanceView);
    using A = GondelEndGameAvatarView;
    types.Component<A>("GondelEndGameAvatarView")
        .Field("_playerflatAvatarView", &A::_playerflatAvatarView)
        .Field("_opponentflatAvatarView", &A::_opponentflatAvatarView)
        .Field("_playerScoreText", &A::_playerScoreText)
        .Field("_opponentScoreText", &A::_opponentScoreText)
        .Field("_opponentAvatarText", &A::_opponentAvatarText);
    using G = VoskPointGapEndGameView;
    types.Component<G>("VoskPointGapEndGameView")
        .Field("_automaticCloseTooltipAfterSeconds", &G::_automaticCloseTooltipAfterSeconds)
        .Field("_cannotExeedLimit", &G::_cannotExeedLimit)
        .Field("_clientPoint", &G::_clientPoint)
        .Field("_opponentPoints", &G::_opponentPoints)
        .Field("_clientPointsHolder", &G::_clientPointsHolder)
        .Field("_opponentPointsHolder", &G::_opponentPointsHolder)
        .Field("_winnerTextPosition", &G::_winnerTextPosition)
        .Field("_looserTextPosition", &G::_looserTextPosition)
        .Field("_pointsFormat", &G::_pointsFormat)
        .Field("_pointsGapImage", &G::_pointsGapImage)
        .Field("_positiveGapImage", &G::_positiveGapImage)
        .Field("_negativeGapImage", &G::_negativeGapImage)
        .Field("_pointsGapText", &G::_pointsGapText)
        .Field("_toolTip", &G::_toolTip)
        .Method("OpenToolTip", &G::OpenToolTip)
        .Method("CloseToolTip", &G::CloseToolTip);
}

// The table scene's entry, the in-game nav bar and the matchmaking screen.
void RegisterTableEntryTypes(engine::Types& types) {
    types.Component<GameInitiator>("GameInitiator");
    types.Component<KeyedAssetsManager>("KeyedAssetsManager");
    types.Component<GAMEPlayer>("GAMEPlayer");
    using Bar = GondelInGameNavBarPresenter;
    types.Component<Bar>("GondelInGameNavBarPresenter")
        .Field("View", &Bar::View)
        .Method("OpenOrCloseNavBar", &Bar::OpenOrCloseNavBar)
        .Method("PlayerPressResignButton", &Bar::PlayerPressResignButton)
        .Method("HowToPlayPressed", &Bar::HowToPlayPressed);
    using BarView = GondelInGameNavBarView;
    types.Component<BarView>("GondelInGameNavBarView")
        .Field("_animation", &BarView::_animation)
        .Field("_openClip", &BarView::_openClip)
        .Field("_closeClip", &BarView::_closeClip)
        .Field("_first5GamesHowToPlay", &BarView::_first5GamesHowToPlay);
    using BuyIn = VoskTargetBuyInNavBarComponent;
    types.Component<BuyIn>("VoskTargetBuyInNavBarComponent")
        .Field("_buyInText", &BuyIn::_buyInText)
        .Field("_targetText", &BuyIn::_targetText);

    types.Component<GondelMatchMakingPresenter>("GondelMatchMakingPresenter")
        .Field("View", &GondelMatchMakingPresenter::View);
    using MM = GondelMatchMakingView;
    types.Component<MM>("GondelMatchMakingView")
        .Field("_opponentFlatAvatarView", &MM::_opponentFlatAvatarView)
        .Field("_opponentNicknameView", &MM::_opponentNicknameView)
        .Field("stateMessage", &MM::stateMessage)
        .Field("cancelAnimationState", &MM::cancelAnimationState)
        .Field("_animator", &MM::_animator)
        .Field("_cancelButton", &MM::_cancelButton)
        .Field("_cancelButtonAnimation", &MM::_cancelButtonAnimation)
        .Field("_magnifyGlassAnimation", &MM::_magnifyGlassAnimation)
        .Field("_clientPlayerLevel", &MM::_clientPlayerLevel)
        .Field("_clientPlayerWinRate", &MM::_clientPlayerWinRate)
        .Field("_opponentPlayerLevel", &MM::_opponentPlayerLevel)
        .Field("_opponentPlayerWinRate", &MM::_opponentPlayerWinRate)
        .Field("_pointsText", &MM::_pointsText)
        .Field("_preGameFoundContainer", &MM::_preGameFoundContainer)
        .Field("_postGameFoundContainer", &MM::_postGameFoundContainer)
        .Method("BTNCancelClicked", &MM::BTNCancelClicked);
    types.Component<MatchMakingKeyedAssetsManager>("MatchMakingKeyedAssetsManager")
        .Field("matchMakingPopup", &MatchMakingKeyedAssetsManager::matchMakingPopup);
}

// A revive screen's template fields, for it and its two kinds.
template <typename T>
engine::TypeBuilder<T> ReviveScreenFields(engine::Types& types, const char* name) {
    auto builder = types.Component<T>(name);
    builder.Field("delayAfterClosing", &T::delayAfterClosing)
        .Field("onScreenClose", &T::onScreenClose)
        .Field("onScreenShow", &T::onScreenShow)
        .Field("screenType", &T::screenType)
        .Field("_androidHaptics", &T::_androidHaptics)
        .Field("_iosHaptics", &T::_iosHaptics);
    return builder;
}

// The how-to-play pages' template fields and page buttons, for both popups.
template <typename T, typename Registration>
Registration& HowToPlayFields(Registration& registration) {
    PopupFields<T>(registration)
        .Field("_animator", &T::_animator)
        .Method("NextPage", &T::NextPage)
        .Method("PreviousPage", &T::PreviousPage);
    return registration;
}

// The revive popup's template fields and buttons, for both variants.
template <typename T, typename Registration>
Registration& ReviveFlowFields(Registration& registration) {
    PopupFields<T>(registration)
        .Field("_bannerLocation", &T::_bannerLocation)
        .Field("_headerText", &T::_headerText)
        .Field("_lowerImsBannerViewV2", &T::_lowerImsBannerViewV2)
        .Field("_upperImsBannerParentView", &T::_upperImsBannerParentView)
        .Field("_oneButton", &T::_oneButton)
        .Field("_twoButtons", &T::_twoButtons)
        .Field("_oneButtonGemsText", &T::_oneButtonGemsText)
        .Field("_twoButtonGemsText", &T::_twoButtonGemsText)
        .Field("_screenTemplates", &T::_screenTemplates)
        .Field("_somethingWentWrongText", &T::_somethingWentWrongText)
        .Field("_somethingWentWrongTextContainer", &T::_somethingWentWrongTextContainer)
        .Field("uniqueLevelBgHolder", &T::uniqueLevelBgHolder)
        .Field("_gemsCurrencyPanel", &T::_gemsCurrencyPanel)
        .Field("_coinsCurrencyPanel", &T::_coinsCurrencyPanel)
        .Method("GemsRevivePressed", &T::GemsRevivePressed)
        .Method("RvRevivePressed", &T::RvRevivePressed)
        .Method("PopupClosedClicked", &T::PopupClosedClicked)
        .Method("ShowFirstScreen", &T::ShowFirstScreen);
    return registration;
}

}  // namespace

void RegisterGondelTypes(engine::Types& types) {
    RegisterChallengeTypes(
        types, std::make_index_sequence<std::tuple_size_v<decltype(ALL_CHALLENGE_TYPES)>>{});

    types.Struct<GondelVisualCardData>("GondelVisualCardData")
        .Field("IconSprite", &GondelVisualCardData::IconSprite)
        .Field("MainSprite", &GondelVisualCardData::MainSprite)
        .Field("CorrespondingChallenges", &GondelVisualCardData::CorrespondingChallenges);
    types.Struct<GondelSuitAssetData>("GondelSuitAssetData")
        .Field("CornerSprite", &GondelSuitAssetData::CornerSprite)
        .Field("MatchingColor", &GondelSuitAssetData::MatchingColor)
        .Field("ValueSpriteMap", &GondelSuitAssetData::ValueSpriteMap)
        .Field("RelatedChallengeTypes", &GondelSuitAssetData::RelatedChallengeTypes);
    types.Struct<GondelAssetResponseData>("GondelAssetResponseData")
        .Field("CornerSprite", &GondelAssetResponseData::CornerSprite)
        .Field("IconSprite", &GondelAssetResponseData::IconSprite)
        .Field("MainSprite", &GondelAssetResponseData::MainSprite)
        .Field("MatchingColor", &GondelAssetResponseData::MatchingColor);
    types.Component<GondelSocketCommunicationService>("GondelSocketCommunicationService");
    GameAssetsProvider::RegisterKind<GondelAssetsProvider>(types)
        .Field("ColorDataMap", &GondelAssetsProvider::ColorDataMap)
        .Field("KeyToOverridingColorDataMap", &GondelAssetsProvider::KeyToOverridingColorDataMap);
    RegisterTableTypes(types);
    types.Component<GondelSupportTextService>("GondelSupportTextService");

    RegisterFreezeTypes(types);
    RegisterSeatWidgetTypes(types);
    RegisterSeatTypes(types);
    // The seats' avatars are the lobby's avatar views.
    RegisterLobbyViewTypes(types);

    StringToCardThrowAnimationDataSerializeableDictionary::RegisterType(
        types, "StringToCardThrowAnimationDataSerializeableDictionary");
    engine::DataKinds<GondelThrowCardAnimationDictionary>::Register<
        GondelThrowCardAnimationDictionary>(types)
        .Field("cardThrowAnimationsDataDictionary",
               &GondelThrowCardAnimationDictionary::cardThrowAnimationsDataDictionary);
    types.Component<GondelConsumeAnimationSoundController>("GondelConsumeAnimationSoundController");
    using C = GondelConsumeCardAnimation;
    types.Component<C>("GondelConsumeCardAnimation")
        .Field("deckPosition", &C::deckPosition)
        .Field("floatingDeckPosition", &C::floatingDeckPosition)
        .Field("templateOfFloatingDeck", &C::templateOfFloatingDeck)
        .Field("floatingNumberTemplate", &C::floatingNumberTemplate)
        .Field("plusTwoVFX", &C::plusTwoVFX)
        .Field("soundController", &C::soundController)
        .Field("_cardSpeedFloating", &C::_cardSpeedFloating)
        .Field("_cardShadowScale", &C::_cardShadowScale)
        .Field("_cardAnimCurveFloating", &C::_cardAnimCurveFloating)
        .Field("_cardScaleCurveFloating", &C::_cardScaleCurveFloating)
        .Field("_cardRotationCurveFloating", &C::_cardRotationCurveFloating)
        .Field("_cardShadowMoveCurveFloating", &C::_cardShadowMoveCurveFloating)
        .Field("_cardDeckMoveCurve", &C::_cardDeckMoveCurve)
        .Field("_cardDeckScaleCurve", &C::_cardDeckScaleCurve)
        .Field("_floatingNumberScale", &C::_floatingNumberScale)
        .Field("_floatingNumberSpeed", &C::_floatingNumberSpeed)
        .Field("_delayFloatingNumberBeforeMove", &C::_delayFloatingNumberBeforeMove);
    using PreGameLevel = PreGamePopupUniqueLevelView;
    types.Component<PreGameLevel>("PreGamePopupUniqueLevelView")
        .Field("levelTitleText", &PreGameLevel::levelTitleText)
        .Field("multiplierHolder", &PreGameLevel::multiplierHolder)
        .Field("multiplierText", &PreGameLevel::multiplierText);
    types.Component<QuitAndRevivePopupUniqueLevelView>("QuitAndRevivePopupUniqueLevelView")
        .Field("titleText", &QuitAndRevivePopupUniqueLevelView::titleText);
    RegisterDrawPileTypes(types);
    RegisterMomentumTypes(types);
    RegisterPhaseTypes(types);
    types.Component<GondelHintController>("GondelHintController");
    RegisterEndGameTypes(types);
    RegisterEndGameVideoTypes(types);

    types.Component<GondelMatchmakingStep>("GondelMatchmakingStep")
        .Field("_matchmakingState", &GondelMatchmakingStep::_matchmakingState)
        .Field("_oppFoundMatchmakingClip", &GondelMatchmakingStep::_oppFoundMatchmakingClip);
    types.Component<GondelLoadPlayersGameStep>("GondelLoadPlayersGameStep");
    types.Component<GondelStartGameStep>("GondelStartGameStep");

    // The mission tokens won during a match and their display above the bag.
    types.Component<GondelAwardsDirector>("GondelAwardsDirector")
        .Field("_playerDirector", &GondelAwardsDirector::_playerDirector);
    types.Struct<InGameGoodsPlacementData>("InGameGoodsPlacementData")
        .Field("MaxGoodsInRow", &InGameGoodsPlacementData::MaxGoodsInRow)
        .Field("MaxNumberOfRows", &InGameGoodsPlacementData::MaxNumberOfRows)
        .Field("TokenRepositionDuration", &InGameGoodsPlacementData::TokenRepositionDuration)
        .Field("XSpacing", &InGameGoodsPlacementData::XSpacing)
        .Field("YSpacing", &InGameGoodsPlacementData::YSpacing);
    types.Struct<GoodParticles>("GoodParticles")
        .Field("InAnimationParticles", &GoodParticles::InAnimationParticles)
        .Field("CometAnimationParticles", &GoodParticles::CometAnimationParticles);
    types.Struct<InGameTokenParticlesByChallengeType>(InGameTokenParticlesByChallengeType::TypeName)
        .Field("ParticlesByChallengeType",
               &InGameTokenParticlesByChallengeType::ParticlesByChallengeType);
    using Handler = InGameGoodsViewHandler;
    types.Component<Handler>("InGameGoodsViewHandler")
        .Field("_cometManager", &Handler::_cometManager)
        .Field("_goodContainerTemplate", &Handler::_goodContainerTemplate)
        .Field("_goodsParent", &Handler::_goodsParent)
        .Field("_particlesByChallengeTypeAssetReference",
               &Handler::_particlesByChallengeTypeAssetReference)
        .Field("_objectPlacementEventInvokeDelay", &Handler::_objectPlacementEventInvokeDelay)
        .Field("_tokenEntryAudioClipName", &Handler::_tokenEntryAudioClipName)
        .Field("_goodsPlacementData", &Handler::_goodsPlacementData);
    using Comets = InGameGoodsCometManager;
    types.Component<Comets>("InGameGoodsCometManager")
        .Field("_timeBetweenComets", &Comets::_timeBetweenComets)
        .Field("_delayBeforeOutAnimation", &Comets::_delayBeforeOutAnimation)
        .Field("_inventoryView", &Comets::_inventoryView)
        .Field("_backpackGoodsReceiveClipName", &Comets::_backpackGoodsReceiveClipName);
    using Token = InGameGoodViewContainer;
    types.Component<Token>("InGameGoodViewContainer")
        .Field("_animator", &Token::_animator)
        .Field("_goodView", &Token::_goodView)
        .Field("_introParticlesParent", &Token::_introParticlesParent)
        .Field("_cometParticlesParent", &Token::_cometParticlesParent)
        .Field("_counterText", &Token::_counterText)
        .Field("_cometAudioClipName", &Token::_cometAudioClipName)
        .Method("UpdateCounterText", &Token::UpdateCounterText);
    using TokenComet = GondelIGMITokenCometView;
    types.Component<TokenComet>("GondelIGMITokenCometView")
        .Field("animDuration", &TokenComet::animDuration)
        .Field("scaleAmount", &TokenComet::scaleAmount)
        .Field("delayBeforeDestroy", &TokenComet::delayBeforeDestroy)
        .Field("CurveX", &TokenComet::CurveX)
        .Field("CurveY", &TokenComet::CurveY)
        .Field("CurveScale", &TokenComet::CurveScale)
        .Field("delayUntilCometStartMovement", &TokenComet::delayUntilCometStartMovement)
        .Field("goodCometHolder", &TokenComet::goodCometHolder)
        .Field("_curveXList", &TokenComet::_curveXList);
    types.Component<GondelGoodsInventoryGameStep>("GondelGoodsInventoryGameStep")
        .Field("_inventoryAssetRef", &GondelGoodsInventoryGameStep::_inventoryAssetRef);
    types.Component<GondelPostBalanceUpdateStep>("GondelPostBalanceUpdateStep");

    using Deal = GondelDealAnimation;
    types.Component<Deal>("GondelDealAnimation")
        .Field("_cardAnimLenght", &Deal::_cardAnimLenght)
        .Field("_o_cardAnimLenght", &Deal::_o_cardAnimLenght)
        .Field("_cardScaleAnimLenghtOffset", &Deal::_cardScaleAnimLenghtOffset)
        .Field("_cardScaleEndValue", &Deal::_cardScaleEndValue)
        .Field("_o_cardScaleEndValue", &Deal::_o_cardScaleEndValue)
        .Field("_playerMinRotationOffset", &Deal::_playerMinRotationOffset)
        .Field("_playerMaxRotationOffset", &Deal::_playerMaxRotationOffset)
        .Field("_opponentMinRotationOffset", &Deal::_opponentMinRotationOffset)
        .Field("_opponentMaxRotationOffset", &Deal::_opponentMaxRotationOffset)
        .Field("_xPositionCurve", &Deal::_xPositionCurve)
        .Field("_xPositionCurveOpponent", &Deal::_xPositionCurveOpponent)
        .Field("_yPositionCurve", &Deal::_yPositionCurve)
        .Field("_yPositionCurveOpponent", &Deal::_yPositionCurveOpponent)
        .Field("_rotationCurve", &Deal::_rotationCurve)
        .Field("_o_RotationCurve", &Deal::_o_RotationCurve)
        .Field("_scaleCurve", &Deal::_scaleCurve)
        .Field("_o_ScaleCurve", &Deal::_o_ScaleCurve)
        .Field("CardTemplate", &Deal::CardTemplate)
        .Field("cardsToDeal", &Deal::cardsToDeal)
        .Field("delayBetweenCards", &Deal::delayBetweenCards)
        .Field("ShuffleTemplate", &Deal::ShuffleTemplate);
    using Shuffle = ShuffleAnimation;
    types.Component<Shuffle>("ShuffleAnimation")
        .Field("cardAnimLenght", &Shuffle::cardAnimLenght)
        .Field("cardFinalPosOffset", &Shuffle::cardFinalPosOffset)
        .Field("CardTemplate", &Shuffle::CardTemplate)
        .Field("cardScaleEndValue", &Shuffle::cardScaleEndValue)
        .Field("cardsToDeal", &Shuffle::cardsToDeal)
        .Field("deckStartPos", &Shuffle::deckStartPos)
        .Field("delayBetweenCards", &Shuffle::delayBetweenCards)
        .Field("startMinRotation", &Shuffle::startMinRotation)
        .Field("startMaxRotation", &Shuffle::startMaxRotation)
        .Field("endMinRotation", &Shuffle::endMinRotation)
        .Field("endMaxRotation", &Shuffle::endMaxRotation)
        .Field("rotateTimeModifier", &Shuffle::rotateTimeModifier)
        .Field("xPositionCurve", &Shuffle::xPositionCurve)
        .Field("yPositionCurve", &Shuffle::yPositionCurve)
        .Field("ScaleCurve", &Shuffle::ScaleCurve)
        .Field("RotationCurve", &Shuffle::RotationCurve);
    using Discard = DiscardAnimation;
    types.Component<Discard>("DiscardAnimation")
        .Field("cardAnimLenght", &Discard::cardAnimLenght)
        .Field("cardFlipDelay", &Discard::cardFlipDelay)
        .Field("CardTemplate", &Discard::CardTemplate)
        .Field("cardScaleEndValue", &Discard::cardScaleEndValue)
        .Field("minRotationOffset", &Discard::minRotationOffset)
        .Field("maxRotationOffset", &Discard::maxRotationOffset)
        .Field("xPositionCurve", &Discard::xPositionCurve)
        .Field("yPositionCurve", &Discard::yPositionCurve)
        .Field("ScaleCurve", &Discard::ScaleCurve)
        .Field("RotationCurve", &Discard::RotationCurve);
    types.Component<GondelDealCards>("GondelDealCards")
        .Field("_dealCardsReference", &GondelDealCards::_dealCardsReference)
        .Field("_deckCardReference", &GondelDealCards::_deckCardReference)
        .Field("_drawDeckSize", &GondelDealCards::_drawDeckSize)
        .Field("_firstDiscardReferrence", &GondelDealCards::_firstDiscardReferrence)
        .Field("_dealBoosterCardsReference", &GondelDealCards::_dealBoosterCardsReference);
    types.Component<GondelEndRound>("GondelEndRound")
        .Field("_endRoundObject", &GondelEndRound::_endRoundObject);

    RegisterTableEntryTypes(types);

    types.Enum<ReviveScreenType>("ReviveScreenType",
                                 {{"GiveOpponentCard", ReviveScreenType::GiveOpponentCard},
                                  {"MomentumPanel", ReviveScreenType::MomentumPanel},
                                  {"AreYouSure", ReviveScreenType::AreYouSure},
                                  {"Backpack", ReviveScreenType::Backpack}});
    ReviveScreenFields<ReviveScreenView>(types, "ReviveScreenView");
    ReviveScreenFields<MomentumPanelReviveScreen>(types, "MomentumPanelReviveScreen");
    ReviveScreenFields<BackpackReviveScreen>(types, "BackpackReviveScreen")
        .Field("_twoOrLessGoodsContainer", &BackpackReviveScreen::_twoOrLessGoodsContainer)
        .Field("_threeOrMoreGoodsContainer", &BackpackReviveScreen::_threeOrMoreGoodsContainer);
    types.Component<ReviveUpperBannerViewStateHandler>("ReviveUpperBannerViewStateHandler")
        .Field("_animator", &ReviveUpperBannerViewStateHandler::_animator);
    auto revivePopup = types.Component<ReviveFlowView>("ReviveFlowView");
    ReviveFlowFields<ReviveFlowView>(revivePopup);
    auto revivePopupV2 = types.Component<ReviveFlowViewV2>("ReviveFlowViewV2");
    ReviveFlowFields<ReviveFlowViewV2>(revivePopupV2)
        .Field("_reviveAboutToLoseScreenViewV2", &ReviveFlowViewV2::_reviveAboutToLoseScreenViewV2)
        .Method("PlayerClickedShowGemsReviveFromV2Screen",
                &ReviveFlowViewV2::PlayerClickedShowGemsReviveFromV2Screen);
    types.Component<GondelPreEndGameStep>("GondelPreEndGameStep");
    auto howToPlay = types.Component<GondelHowToPlayPopup>("GondelHowToPlayPopup");
    HowToPlayFields<GondelHowToPlayPopup>(howToPlay);
    auto kelmoHowToPlay = types.Component<KelmoHowToPlayPopup>("KelmoHowToPlayPopup");
    HowToPlayFields<KelmoHowToPlayPopup>(kelmoHowToPlay);
    using Quit = GondelQuitQuestionPopup;
    auto quit = types.Component<Quit>("GondelQuitQuestionPopup");
    QuestionPopupFields<Quit>(quit)
        .Field("screenViews", &Quit::screenViews)
        .Field("uniqueLevelBgHolder", &Quit::uniqueLevelBgHolder)
        .Method("QuitGameClicked", &Quit::QuitGameClicked);
    using Failed = GondelPurchaseFailedPopupView;
    auto failed = types.Component<Failed>("GondelPurchaseFailedPopupView");
    FailedFields<Failed>(failed)
        .Field("purchaseFailedContainer", &Failed::purchaseFailedContainer)
        .Field("purchaseCancelledContainer", &Failed::purchaseCancelledContainer);
    auto avatars = types.Component<VoskFlatAvatarSelectionPopup>("VoskFlatAvatarSelectionPopup");
    AvatarSelectionPopupFields<VoskFlatAvatarSelectionPopup>(avatars);
    using DealDiscard = GondelDealAndDiscardAnimationHandler;
    types.Component<DealDiscard>("GondelDealAndDiscardAnimationHandler")
        .Field("_animationComponent", &DealDiscard::_animationComponent)
        .Field("_discardIndicatorAnimComponent", &DealDiscard::_discardIndicatorAnimComponent)
        .Field("_shuffleTime", &DealDiscard::_shuffleTime)
        .Field("cardAnimationLenght", &DealDiscard::cardAnimationLenght)
        .Field("CardTemplate", &DealDiscard::CardTemplate)
        .Field("deckPosition", &DealDiscard::deckPosition)
        .Field("playerPosition", &DealDiscard::playerPosition)
        .Field("opponentPosition", &DealDiscard::opponentPosition)
        .Field("discardPile", &DealDiscard::discardPile)
        .Field("cardsToDeal", &DealDiscard::cardsToDeal)
        .Field("cardsToDiscard", &DealDiscard::cardsToDiscard)
        .Field("delayBetweenCards", &DealDiscard::delayBetweenCards)
        .Field("delayBetweenDiscardCards", &DealDiscard::delayBetweenDiscardCards)
        .Field("delayBetweenPlayers", &DealDiscard::delayBetweenPlayers)
        .Field("playerScaleAmount", &DealDiscard::playerScaleAmount)
        .Field("opponentScaleAmount", &DealDiscard::opponentScaleAmount)
        .Field("discardCardScaleAmount", &DealDiscard::discardCardScaleAmount)
        .Field("playerMinRotationOffset", &DealDiscard::playerMinRotationOffset)
        .Field("playerMaxRotationOffset", &DealDiscard::playerMaxRotationOffset)
        .Field("opponentMinRotationOffset", &DealDiscard::opponentMinRotationOffset)
        .Field("opponentMaxRotationOffset", &DealDiscard::opponentMaxRotationOffset)
        .Field("discardMinRotationOffset", &DealDiscard::discardMinRotationOffset)
        .Field("discardMaxRotationOffset", &DealDiscard::discardMaxRotationOffset)
        .Field("xPositionOffest", &DealDiscard::xPositionOffest)
        .Field("yPositionOffest", &DealDiscard::yPositionOffest)
        .Field("fadeTo", &DealDiscard::fadeTo)
        .Field("xPositionCurve", &DealDiscard::xPositionCurve)
        .Field("yPositionCurve", &DealDiscard::yPositionCurve)
        .Field("ScaleCurve", &DealDiscard::ScaleCurve)
        .Field("RotationCurve", &DealDiscard::RotationCurve)
        .Field("FadeCurve", &DealDiscard::FadeCurve)
        .Field("discardScaleCurve", &DealDiscard::discardScaleCurve)
        // The clip events of its template call these.
        .Method("PlayBaseAnimation", &DealDiscard::PlayBaseAnimation)
        .Method("DealCards", &DealDiscard::DealCards)
        .Method("DiscardCards", &DealDiscard::DiscardCards)
        .Method("AnimateDiscardCard", &DealDiscard::AnimateDiscardCard)
        .Method("ResetCards", &DealDiscard::ResetCards)
        .Method("KillAnimationsOnReconnect", &DealDiscard::KillAnimationsOnReconnect)
        .Method("PlayDiscardIndicatorEntry", &DealDiscard::PlayDiscardIndicatorEntry)
        .Method("PlayDiscardIndicatorExit", &DealDiscard::PlayDiscardIndicatorExit)
        .Method("DestroySelf", &DealDiscard::DestroySelf);
    types.Component<KeyedAssetLoader>("KeyedAssetLoader");
    types.Component<ToggleButton>("ToggleButton")
        .Field("_button", &ToggleButton::_button)
        .Field("_fillImage", &ToggleButton::_fillImage)
        .Field("_fillImageColorWhenNotToggled", &ToggleButton::_fillImageColorWhenNotToggled)
        .Field("_fillImageColorWhenToggled", &ToggleButton::_fillImageColorWhenToggled)
        .Field("_image", &ToggleButton::_image)
        .Field("_isOn", &ToggleButton::_isOn)
        .Field("_offImage", &ToggleButton::_offImage)
        .Field("_onImage", &ToggleButton::_onImage)
        .Field("_onToggleClicked", &ToggleButton::_onToggleClicked)
        .Method("OnToggleClicked", &ToggleButton::OnToggleClicked);
    types.Enum<FakeOpenPopup::PopupsTypes>(
        "FakeOpenPopup.PopupsTypes", {{"TycoraPopup", FakeOpenPopup::PopupsTypes::TycoraPopup},
                                      {"DorvanePopup", FakeOpenPopup::PopupsTypes::DorvanePopup},
                                      {"ZintelPopup", FakeOpenPopup::PopupsTypes::ZintelPopup}});
    types.Component<FakeOpenPopup>("FakeOpenPopup")
        .Field("popupsType", &FakeOpenPopup::popupsType)
        .Method("OnButtonClicked", &FakeOpenPopup::OnButtonClicked);
    types.Component<GondelInitNavBarGameStep>("GondelInitNavBarGameStep")
        .Field("_gameNavBar", &GondelInitNavBarGameStep::_gameNavBar);

    types.Component<GondelPhase>("GondelPhase")
        .Field("_phasesOverlayTemplate", &GondelPhase::_phasesOverlayTemplate)
        .Field("cardAnimationDelay", &GondelPhase::cardAnimationDelay)
        .Field("cardAnimationIntervalDuration", &GondelPhase::cardAnimationIntervalDuration);
    types.Component<GondelRound>("GondelRound")
        .Field("_endRound", &GondelRound::_endRound)
        .Field("_turn", &GondelRound::_turn)
        .Field("_dealCards", &GondelRound::_dealCards)
        .Field("_momentumFlow", &GondelRound::_momentumFlow)
        .Field("_phase", &GondelRound::_phase)
        .Field("_preEndGame", &GondelRound::_preEndGame);
    types.Component<GondelTurn>("GondelTurn")
        .Field("startRoundAsset", &GondelTurn::startRoundAsset)
        .Field("_turnIndicatorView", &GondelTurn::_turnIndicatorView)
        .Field("_drawCard", &GondelTurn::_drawCard)
        .Field("_unfreezeDelay", &GondelTurn::_unfreezeDelay);
    GondelEndGameStep::ResultsToPhases::RegisterType(types, "EndGameResultsToEndGamePhases");
    types.Component<GondelEndGameStep>("GondelEndGameStep")
        .Field("_endGame", &GondelEndGameStep::_endGame)
        .Field("_endGameResultsToEndGamePhases", &GondelEndGameStep::_endGameResultsToEndGamePhases)
        .Field("_levelupPopupPhase", &GondelEndGameStep::_levelupPopupPhase)
        .Field("_betsEndGameAsset", &GondelEndGameStep::_betsEndGameAsset)
        .Method("SkipRequested", &GondelEndGameStep::SkipRequested);
    types.Component<EndGameDeclarationPhase>("EndGameDeclarationPhase");
    types.Component<GondelEndGameDeclarationPhase>("GondelEndGameDeclarationPhase");
    types.Component<GondelUniqueLevelsPhase>("GondelUniqueLevelsPhase");
    types.Component<EndGamePointsSummaryPhase>("EndGamePointsSummaryPhase");
    types.Component<EndGameRewardSummaryPhase>("EndGameRewardSummaryPhase");
    types.Component<GondelPlayerInGameBoosterGameStep>("GondelPlayerInGameBoosterGameStep")
        .Field("_inGameBoostersViewAssetRef",
               &GondelPlayerInGameBoosterGameStep::_inGameBoostersViewAssetRef);
    types.Component<GondelPlayerSuperCubeBoosterGameStep>("GondelPlayerSuperCubeBoosterGameStep")
        .Field("_gameBoosters", &GondelPlayerSuperCubeBoosterGameStep::_gameBoosters)
        .Field("_boostersFtueViewAssetRef",
               &GondelPlayerSuperCubeBoosterGameStep::_boostersFtueViewAssetRef);

    using I = GondelEndGameInterstitialsPhase;
    types.Component<I>("GondelEndGameInterstitialsPhase")
        .Field("_abTestingId", &I::_abTestingId)
        .Field("_shouldGoToLobby", &I::_shouldGoToLobby);
    types.Component<GondelEndGameMetaWIthUIPhasePhase>("GondelEndGameMetaWIthUIPhasePhase");
    types.Component<GondelEndGameKelmoPhase>("GondelEndGameKelmoPhase");
    types.Component<GondelEndGameUpdateElementsPhase>("GondelEndGameUpdateElementsPhase");
    types.Component<GondelImmediateLastEndGamePhase>("GondelImmediateLastEndGamePhase");
    types.Component<EndGameLevelUpPopUpPhase>("EndGameLevelUpPopUpPhase");
    types.Component<GondelEndGameLevelUpPopUpPhase>("GondelEndGameLevelUpPopUpPhase");
    types.Component<VoskDemoLobby>("VoskDemoLobby")
        .Method("ButtonClick", &VoskDemoLobby::ButtonClick);
}
