/*
 * Fills the engine's type table with the match's enums, structs, data records and components, each
 * under a string name with its fields and methods. RegisterGondelTypes is the entry point: it
 * registers some types itself, calls the local helpers for the table, draw pile, table entry and
 * tutorial groups, and hands the rest to registration functions defined elsewhere. Field sets
 * shared by several types come from helpers that take a builder and give one back, so a type's own
 * fields can be chained on. The strings are what authored data refers to, so a renamed member must
 * keep its old string or the data must change with it.
 */
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "gondel/flow/match/GondelTypeRegistrations.h"

#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

#include "cardgame/cards/DealCards.h"
#include "cardgame/services/GameAssetsProvider.h"
#include "cardgame/table/EndRound.h"
#include "cardgame/table/MomentumFlow.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "cardgame/views/RegisterCardgameViewTypes.h"
#include "engine/assets/DataKinds.h"
#include "engine/data/Types.h"
#include "gondel/flow/cards/GondelCardDeck.h"
#include "gondel/flow/cards/GondelSuitAssetData.h"
#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/flow/cards/GondelThrowCardAnimationDataWithParams.h"
#include "gondel/flow/cards/GondelVisualCardData.h"
#include "gondel/flow/cards/TrumpSelect.h"
#include "gondel/flow/cards/TrumpSelectCard.h"
#include "gondel/flow/endgame/GondelPreEndGameStep.h"
#include "gondel/flow/endgame/PreGamePopupUniqueLevelView.h"
#include "gondel/flow/endgame/QuitAndRevivePopupUniqueLevelView.h"
#include "gondel/flow/match/GondelAssetResponseData.h"
#include "gondel/flow/match/GondelAssetsProvider.h"
#include "gondel/flow/match/GondelPhase.h"
#include "gondel/flow/match/GondelRound.h"
#include "gondel/flow/revive/ReviveScreenView.h"
#include "gondel/flow/steps/GondelInitNavBarGameStep.h"
#include "gondel/flow/steps/GondelLoadPlayersGameStep.h"
#include "gondel/flow/steps/GondelMatchmakingStep.h"
#include "gondel/flow/steps/GondelPlayerInGameBoosterGameStep.h"
#include "gondel/flow/steps/GondelPlayerSuperCubeBoosterGameStep.h"
#include "gondel/flow/steps/GondelStartGameStep.h"
#include "gondel/presentation/FakeOpenPopup.h"
#include "gondel/presentation/GondelHintController.h"
#include "gondel/presentation/GondelMatchMakingPresenter.h"
#include "gondel/presentation/KeyedAssetLoader.h"
#include "gondel/presentation/ToggleButton.h"
#include "gondel/presentation/VoskDemoLobby.h"
#include "gondel/presentation/screens/GondelEndGameAvatarView.h"
#include "gondel/presentation/screens/GondelHowToPlayPopup.h"
#include "gondel/presentation/screens/GondelMatchMakingView.h"
#include "gondel/presentation/screens/GondelPurchaseFailedPopupView.h"
#include "gondel/presentation/screens/GondelQuitQuestionPopup.h"
#include "gondel/presentation/screens/KelmoHowToPlayPopup.h"
#include "gondel/presentation/screens/MatchMakingKeyedAssetsManager.h"
#include "gondel/presentation/screens/RegisterEndGameVideoTypes.h"
#include "gondel/presentation/screens/VoskFlatAvatarSelectionPopup.h"
#include "gondel/presentation/table/AnimationReadyMaterial.h"
#include "gondel/presentation/table/FTUETableObjectPlacementController.h"
#include "gondel/presentation/table/GAMEPlayer.h"
#include "gondel/presentation/table/GameInitiator.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelCardView.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "gondel/presentation/table/GondelInGameNavBarPresenter.h"
#include "gondel/presentation/table/GondelInGameNavBarView.h"
#include "gondel/presentation/table/GondelTableObjectPlacementController.h"
#include "gondel/presentation/table/GondelTurnIndicatorView.h"
#include "gondel/presentation/table/KeyedAssetsManager.h"
#include "gondel/presentation/table/SpecialCardIdToRectTransformDictionary.h"
#include "gondel/presentation/table/VoskTargetBuyInNavBarComponent.h"
#include "gondel/presentation/tutorial/FTUETransferToCraftingView.h"
#include "gondel/presentation/tutorial/RegisterFTUETypes.h"
#include "gondel/rules/cards/DrawCard.h"
#include "gondel/rules/cards/GondelConsumeCard.h"
#include "gondel/rules/match/GondelSocketCommunicationService.h"
#include "gondel/rules/match/GondelSupportTextService.h"
#include "gondel/rules/phases/GondelTurn.h"
#include "lobby/views/FlatAvatarView.h"
#include "lobby/views/RegisterLobbyViewTypes.h"
#include "missions/model/ChallengeTypes.h"
#include "platform/popups/RegisterPlatformPopupTypes.h"
#include "ui/QuarloNameEditToolTipView.h"

namespace {

// Every challenge kind under its name, so that the card art authors its
// challenge lists by name.
template <std::size_t... I>
void RegisterChallengeTypes(engine::Types& types, std::index_sequence<I...>) {
    // The pack expands to one name and value pair for each index: with I = 0, 1 the list holds
    // ALL_CHALLENGE_TYPES[0] and ALL_CHALLENGE_TYPES[1], each beside its name. value() is taken
    // without a test, so a kind added to the array must be given a name in ChallengeTypesName as
    // well.
    types.Enum<ChallengeTypes>(
        "ChallengeTypes",
        {{ChallengeTypesName(ALL_CHALLENGE_TYPES[I]).value(), ALL_CHALLENGE_TYPES[I]}...});
}

// The tuning fields of a throw record, for each record kind.
template <typename T>
void ThrowRecordFields(engine::TypeBuilder<T> type) {
    using D = GondelThrowCardAnimationData;
    // The member pointers are taken from the base record D even when T is the variant with Params,
    // so T has to be D or derive from it. The builder comes by value, which lets callers pass the
    // temporary that Register returns.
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

void RegisterTableTypes(engine::Types& types) {
    auto view = types.Component<GondelCardView>("GondelCardView");
    // BaseCardViewFields adds the framework view's fields and returns a builder that still stands
    // for GondelCardView, which is why the members declared for this view can follow in the same
    // chain. The presenter and the deck below are put together in the same way.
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
    // Field exposes data and Method a function, both by name. OnCardMoved is taken from
    // BaseCardPresenter, so the entry names the framework's member rather than one of this class.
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
    // The special cards have a registration function of their own, so a new effect or view is
    // added there and not in this list.
    RegisterGondelSpecialCardTypes(types);

    using Kinds = engine::DataKinds<GondelThrowCardAnimationData>;
    // Both throw records are registered as kinds of GondelThrowCardAnimationData rather than as
    // plain structs. A further record kind needs the same two parts here: its Register call and
    // ThrowRecordFields around it.
    ThrowRecordFields(Kinds::Register<GondelThrowCardAnimationData>(types));
    // Params is added to the returned builder first and the shared tuning fields after it; both
    // end up on the same type.
    ThrowRecordFields(Kinds::Register<GondelThrowCardAnimationDataWithParams>(types).Field(
        "Params", &GondelThrowCardAnimationDataWithParams::Params));
}

// The table placement's template fields, shared by the match's table and
// the tutorial's.
template <typename T, typename Registration>
Registration& TablePlacementFields(Registration& registration) {
    // T cannot be deduced from the builder, so callers name it, as in
    // TablePlacementFields<C>(table), and only the builder's type is deduced. Each member listed
    // must exist in both placement classes: removing one from either class stops the build here
    // instead of failing when a template is loaded.
    registration.Field("_cardsPosition", &T::_cardsPosition)
        .Field("_specialCardIdToRectTransform", &T::_specialCardIdToRectTransform)
        .Field("consumeCard", &T::consumeCard)
        .Field("throwCardAnimationsDataSO", &T::throwCardAnimationsDataSO)
        .Field("_cardSpeed", &T::_cardSpeed)
        .Field("_cardAnimCurveOnTable", &T::_cardAnimCurveOnTable)
        .Field("_cardSizeOnTableMultiplier", &T::_cardSizeOnTableMultiplier)
        .Field("_cardRotationOnTableMaxOffset", &T::_cardRotationOnTableMaxOffset)
        .Field("_maximumCardsInPile", &T::_maximumCardsInPile);
    // Hands back the caller's own builder, so the match's table can chain one more field while the
    // tutorial's table ignores the result.
    return registration;
}

// The draw pile, the draw component and the table's placement.
void RegisterDrawPileTypes(engine::Types& types) {
    using P = GondelConsumeCard;
    // DrawCardUiClick is the one function exposed for the draw pile; the remaining entries are
    // data. Renaming it in the class needs the string left as it is, for data that names it.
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
    // Registered without fields: the name alone is enough for the component to be found in the
    // table.
    types.Component<DrawCard>("DrawCard");
    // The dictionary type does its own registration through a static function; only its name is
    // chosen here.
    SpecialCardIdToRectTransformDictionary::RegisterType(types,
                                                         "SpecialCardIdToRectTransformDictionary");
    using C = GondelTableObjectPlacementController;
    auto table = types.Component<C>("GondelTableObjectPlacementController");
    // _cardAsset is registered for the match's table alone. The tutorial's placement gets just the
    // shared fields, so a field meant for both belongs in TablePlacementFields.
    TablePlacementFields<C>(table).Field("_cardAsset", &C::_cardAsset);
}

// The table scene's entry, the in-game nav bar and the matchmaking screen.
void RegisterTableEntryTypes(engine::Types& types) {
    types.Component<GameInitiator>("GameInitiator");
    types.Component<KeyedAssetsManager>("KeyedAssetsManager");
    types.Component<GAMEPlayer>("GAMEPlayer");
    using Bar = GondelInGameNavBarPresenter;
    // The presenter and its view are two components: the button handlers are registered on the
    // presenter, the animation clips on the view, and the presenter's View field joins them.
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

    // The presenter whose StartingMatchMaking event makes GondelTableController refresh its
    // selected table model. Here too the screen's widgets are registered on the separate view,
    // except for the cancel button's handler, which the view takes itself.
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

// The how-to-play pages' template fields and page buttons, for both popups.
template <typename T, typename Registration>
Registration& HowToPlayFields(Registration& registration) {
    // PopupFields adds what popups have in common, then the paging members follow. T must have
    // _animator, NextPage and PreviousPage under exactly these names, or the instantiation does
    // not compile.
    PopupFields<T>(registration)
        .Field("_animator", &T::_animator)
        .Method("NextPage", &T::NextPage)
        .Method("PreviousPage", &T::PreviousPage);
    return registration;
}

// The tutorial match's table placement and the hand-over popup to the
// crafting village.
void RegisterTutorialTypes(engine::Types& types) {
    using Ftue = FTUETableObjectPlacementController;
    // Uses the same field names as the match's table, so a placement set up for one can be carried
    // to the other apart from _cardAsset.
    auto ftueTable = types.Component<Ftue>("FTUETableObjectPlacementController");
    TablePlacementFields<Ftue>(ftueTable);
    using Transfer = FTUETransferToCraftingView;
    auto transfer = types.Component<Transfer>("FTUETransferToCraftingView");
    PopupFields<Transfer>(transfer).Method("OnOpenCraftingClicked",
                                           &Transfer::OnOpenCraftingClicked);
}

}  // namespace

// Writes only to the table passed in and keeps no state, so calling it twice on one table would
// submit each name twice. A new component has to be added here or in one of the functions called
// from here; being compiled in does not register it.
void RegisterGondelTypes(engine::Types& types) {
    // tuple_size_v reads the array's length from its type, and make_index_sequence turns it into
    // indices: a length of 3 gives 0, 1, 2. A kind added to ALL_CHALLENGE_TYPES is therefore
    // registered without a change here. The enum comes before the two structs below that have
    // challenge fields.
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
    // Its four field names also occur in the two structs above: IconSprite and MainSprite in the
    // visual card data, CornerSprite and MatchingColor in the suit data. They do not clash,
    // because a field name belongs to its type.
    types.Struct<GondelAssetResponseData>("GondelAssetResponseData")
        .Field("CornerSprite", &GondelAssetResponseData::CornerSprite)
        .Field("IconSprite", &GondelAssetResponseData::IconSprite)
        .Field("MainSprite", &GondelAssetResponseData::MainSprite)
        .Field("MatchingColor", &GondelAssetResponseData::MatchingColor);
    types.Component<GondelSocketCommunicationService>("GondelSocketCommunicationService");
    // The provider is registered as a kind of GameAssetsProvider, through that class, and not as a
    // component. The returned builder then takes the two colour maps that this provider adds.
    GameAssetsProvider::RegisterKind<GondelAssetsProvider>(types)
        .Field("ColorDataMap", &GondelAssetsProvider::ColorDataMap)
        .Field("KeyToOverridingColorDataMap", &GondelAssetsProvider::KeyToOverridingColorDataMap);
    RegisterTableTypes(types);
    types.Component<GondelSupportTextService>("GondelSupportTextService");

    // The phase step itself, GondelPhase, is not part of this group; it is registered further
    // down, next to the round that refers to it.
    RegisterGondelPhaseTypes(types);
    RegisterGondelSeatTypes(types);
    // The seats' avatars are the lobby's avatar views.
    RegisterLobbyViewTypes(types);

    // Includes the deal and the end of a round, which GondelRound refers to through _dealCards and
    // _endRound.
    RegisterGondelCardFlowTypes(types);
    using PreGameLevel = PreGamePopupUniqueLevelView;
    types.Component<PreGameLevel>("PreGamePopupUniqueLevelView")
        .Field("levelTitleText", &PreGameLevel::levelTitleText)
        .Field("multiplierHolder", &PreGameLevel::multiplierHolder)
        .Field("multiplierText", &PreGameLevel::multiplierText);
    types.Component<QuitAndRevivePopupUniqueLevelView>("QuitAndRevivePopupUniqueLevelView")
        .Field("titleText", &QuitAndRevivePopupUniqueLevelView::titleText);
    // Besides the pile this registers the match's table placement; the tutorial's placement comes
    // with RegisterTutorialTypes.
    RegisterDrawPileTypes(types);
    types.Component<GondelHintController>("GondelHintController");
    RegisterGondelEndGameTypes(types);
    RegisterEndGameVideoTypes(types);

    types.Component<GondelMatchmakingStep>("GondelMatchmakingStep")
        .Field("_matchmakingState", &GondelMatchmakingStep::_matchmakingState)
        .Field("_oppFoundMatchmakingClip", &GondelMatchmakingStep::_oppFoundMatchmakingClip);
    // These two steps expose no fields, so they have nothing to set in a template beyond their
    // presence.
    types.Component<GondelLoadPlayersGameStep>("GondelLoadPlayersGameStep");
    types.Component<GondelStartGameStep>("GondelStartGameStep");

    // The mission tokens won during a match and their display above the bag.
    RegisterGondelGoodsTypes(types);

    RegisterTableEntryTypes(types);

    RegisterTutorialTypes(types);
    // The tutorial match's director, summary overlay and lesson views.
    RegisterFTUETypes(types);

    // Brings in the pre-end-game step behind GondelRound's _preEndGame; look for it here and not
    // in the end-game group.
    RegisterGondelReviveTypes(types);
    // The builder is kept in a variable because HowToPlayFields takes it by non-const reference,
    // which a temporary cannot bind to. Both popups go through the same helper and so expose the
    // same fields and page buttons.
    auto howToPlay = types.Component<GondelHowToPlayPopup>("GondelHowToPlayPopup");
    HowToPlayFields<GondelHowToPlayPopup>(howToPlay);
    auto kelmoHowToPlay = types.Component<KelmoHowToPlayPopup>("KelmoHowToPlayPopup");
    HowToPlayFields<KelmoHowToPlayPopup>(kelmoHowToPlay);
    using Quit = GondelQuitQuestionPopup;
    auto quit = types.Component<Quit>("GondelQuitQuestionPopup");
    // The question popup's shared members come first from QuestionPopupFields; only what the quit
    // popup adds is listed here. The purchase popup below follows the same pattern with
    // FailedFields.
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
    types.Component<KeyedAssetLoader>("KeyedAssetLoader");
    // _onToggleClicked and OnToggleClicked are two entries that differ only in the underscore and
    // the first letter: the first is a field set in data, the second the function called by name.
    // Mixing them up in a template names the wrong sort of member.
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
    // The enum is nested in FakeOpenPopup, and its registered name carries the outer class, which
    // keeps a general name like PopupsTypes distinct in the shared table. It is registered ahead
    // of the component whose popupsType field goes with it.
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
    // _endRound and _turn are inherited from the framework's Round, the other four are declared in
    // GondelRound; all six are listed because a template sets them on this component. GondelRound
    // tests these references before using them, so one left empty skips its step without an error,
    // which makes a missing entry here easy to overlook.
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
    types.Component<GondelPlayerInGameBoosterGameStep>("GondelPlayerInGameBoosterGameStep")
        .Field("_inGameBoostersViewAssetRef",
               &GondelPlayerInGameBoosterGameStep::_inGameBoostersViewAssetRef);
    types.Component<GondelPlayerSuperCubeBoosterGameStep>("GondelPlayerSuperCubeBoosterGameStep")
        .Field("_gameBoosters", &GondelPlayerSuperCubeBoosterGameStep::_gameBoosters)
        .Field("_boostersFtueViewAssetRef",
               &GondelPlayerSuperCubeBoosterGameStep::_boostersFtueViewAssetRef);

    // Exposes a single function and no data.
    types.Component<VoskDemoLobby>("VoskDemoLobby")
        .Method("ButtonClick", &VoskDemoLobby::ButtonClick);

    types.Component<TrumpSelect>("TrumpSelect")
        .Field("_trumpSelectAsset", &TrumpSelect::_trumpSelectAsset);
    types.Component<TrumpSelectCard>("TrumpSelectCard").Field("Trump", &TrumpSelectCard::Trump);
#ifdef GONDEL_DEV_TOOLS
    // The two functions are declared under the same macro in GondelTypeRegistrations.h, so calls
    // and declarations must stay guarded alike. Without GONDEL_DEV_TOOLS the cheat types have no
    // entry in the table, and content for other builds must not refer to them.
    RegisterGondelCheatTypes(types);
    RegisterGondelInGameCheatTypes(types);
#endif
}
