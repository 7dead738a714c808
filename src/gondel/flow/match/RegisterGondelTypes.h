#pragma once

namespace engine {
class Types;
}

// Registers the Gondel game's types for data files under their class names:
//   data assets GondelAssetsProvider, the card-art table ("ColorDataMap":
//               colour key -> GondelSuitAssetData, "KeyToOverridingColorDataMap":
//               card value -> colour key; both {"keys": [...], "values": [...]}),
//               read as the table's GameAssetsProvider kind;
//   structs     GondelSuitAssetData ("CornerSprite", "MatchingColor",
//               "ValueSpriteMap": value -> GondelVisualCardData,
//               "RelatedChallengeTypes"), GondelVisualCardData ("IconSprite",
//               "MainSprite", "CorrespondingChallenges"),
//               GondelAssetResponseData; sprites as {"asset": key};
//   enums       ChallengeTypes, by its kinds' names ("PlayXRedCards");
//   components  GondelCardView (the base card view's fields and
//               "_cardImagesToFade", "_CardUnplayable", "_mainImage",
//               "_iconImage", "_cornerImage", "_outline", "_onDragDone",
//               "CardToVfx": card value -> object), GondelCardPresenter (the
//               base presenter's fields and "_animation", "_freezeCardView",
//               "_logo", "_pushValue", "_superHighlightHeightAddition",
//               "delayforChangeSprite", "switchColorAnim", "_cardRevealAnim":
//               clips as {"name", "length"}; method "OnCardMoved"), GondelFreezeCardView
//               ("_animator", "_animation", "_invalidPlay",
//               "_freezeCometTarget"), AnimationReadyMaterial ("material",
//               "_image", "propertyName1".."3", "floatProperty1".."3");
//   data assets GondelThrowCardAnimationData (its tuning fields by name) and
//               GondelThrowCardAnimationDataWithParams (the same and
//               "Params": {"keys": [...], "values": [...]}), read back by
//               GondelThrowCardAnimationData::FromDataAsset;
//   overlays    the special-card views and presenters (SpecialCard*View,
//               SpecialCard*Presenter with "View"; colour maps as
//               {"keys", "values"}; views' method PlayAnimationSound, the
//               colour view's PlayerPressedOnColor), TrumpSelectView,
//               TrumpSelectPresenter, TrumpIndicatorComponent, LuckyDrawView
//               and DrawAndPlayView (methods Play and Pass), their fields by
//               their names;
//   views       PreGamePopupUniqueLevelView ("levelTitleText",
//               "multiplierHolder", "multiplierText") and
//               QuitAndRevivePopupUniqueLevelView ("titleText") of the
//               difficulty templates;
//   phases      the phases overlay's GondelPhasesPresenter ("View"),
//               GondelPhasesView, GondelPhasesProgressView,
//               GondelPhaseStarContainerView, GondelPhasesAnimationController,
//               GondelPhasesRadialLayout, PhasesStarView and VoskStarsView,
//               their fields by their names;
//   trump       TrumpSelect ("_trumpSelectAsset") and TrumpSelectCard
//               ("Trump");
//   cheats      in development builds only: GondelCheatsPopup (the popup
//               base's fields and "panelsList"), GondelEconomyCheatsPanel
//               ("userGpsInput", "userUvsInput"), GondelGeneralCheatsView
//               ("userBalanceInput", "userLevelInput"; method
//               "ClearStoredSettings") and the round step TestRound
//               ("_endRound", "_turn"); the match cheats popup
//               GondelInGameCheatsPopup (the popup base's fields and
//               "panelsList"), GondelInGameGeneralCheatsView
//               (its fields by their names; its operations as methods, the
//               end-round number as "EndGameNumber"),
//               GondelInGameCheatsCardsSelectorView and
//               GondelInGameCheatsCardSelectorButtonView (fields by their
//               names; methods "Reset", "SetHand", "Close", "Add", "Subtract").
// Call after the engine's and the match framework's types; calling it again
// is harmless.
void RegisterGondelTypes(engine::Types& types);
