#pragma once

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/cards/BaseCardView.h"
#include "cardgame/cards/CardDeck.h"
#include "cardgame/players/Player.h"
#include "cardgame/players/PlayerView.h"
#include "engine/data/Types.h"

// Registers the match framework's types for data files under their class
// names, so that a table scene or template authors its services:
//   components  ServiceProvider ("TaskService", "AssetsService",
//               "TimerService", "IdleReporterService", "DarkenService" and
//               the others of its fields: references to the sibling services;
//               "MockConfiguration": {"asset": key} of a MockConfiguration
//               data asset), TaskService, TimerService, GameStepsDirector,
//               AssetsService ("_gameAssetsProvider": {"asset": key} of a
//               data asset of a GameAssetsProvider kind),
//               GameStep, HintController, AwardsDirector,
//               IdleReporterService, DarkeningService
//               ("_darkeningBackgroundAssetReference": the darkening
//               screen's template), GameDirector ("_gameStepsDirector",
//               "_playerDirector", "_viewDirector", "_awardsDirector",
//               "_hintController"), GameStateService
//               ("_gameDirectorRefernce": the match's template); the cards on the
//               table: BaseCardView, BaseCardPresenter and CardDeck, with
//               their template fields under their own names (the enum
//               RenderModeType by name);
//               MatchmakingStep ("_matchmakingState": {"key": ...} of the
//               screen's template), MatchMakingView ("_opponentFlatAvatarView",
//               "_opponentNicknameView", "stateMessage"), TriggerSoundView
//               (method "PlaySound"), CoreManager;
//               InitNavBarGameStep ("_gameNavBar": the bar's template),
//               NavBarPresenter and EndGameNavBarPresenter ("View"; methods
//               "OpenOrCloseNavBar", "ResignButtonPressed"), GameNavBarView
//               ("_animation", "_openClip", "_closeClip": engine.ClipInfo),
//               the bar's entries HapticFeedbackNavBarComponent
//               ("_toggleButton"; "PressedHapticFeedBack"),
//               MusicMuteNavBarComponent and SoundEffectsMuteNavBarComponent
//               ("_toggleButtonComponent"; "PlayerPressedMute"),
//               ResignNavBarComponent, TargetBuyInNavBarComponent
//               ("_buyInText", "_targetText");
//               GameDirector and GameStateService as above; the bids:
//               Bid ("_playerBidAsset", "_opponentBidAsset"), BidCellView,
//               BidTimerView, BidTimerPresenter, PlayerBidView (method
//               "OnClick"), PlayerBidPresenter, with their template fields;
//   data assets MockConfiguration ("UseMockSocket",
//               "socketMockMMessageDataHolder" with its
//               "CommandsToCommandsMessageCompositeWrapperDic":
//               {"KeyValuePairs": [{"Key": code, "Value": {"Parameters":
//               [{"Value": ..., "CompositeParamFakeData": [...]}]}}]},
//               "gameId", "playerId"; "QoUserMockWrapper",
//               "TableMockWrapper"),
//               CoreGameCardDeckContentManager ("Cards", a list of CardModel:
//               "Description", "Name", "NumericValue", "SpriteFront").
// The match modules add theirs here. Call after the engine's types; calling
// it again is harmless.
void RegisterCardgameTypes(engine::Types& types);

// The template fields of the base card view and presenter, for a game's
// derived card registered under its own name.
template <typename T>
engine::TypeBuilder<T>& BaseCardViewFields(engine::TypeBuilder<T>& type) {
    return type.Field("_clickMillisecondsThreshold", &BaseCardView::_clickMillisecondsThreshold)
        .Field("_draggableScreenPortion", &BaseCardView::_draggableScreenPortion)
        .Field("_hitArea", &BaseCardView::_hitArea)
        .Field("_renderLayer", &BaseCardView::_renderLayer)
        .Field("_activeShadow", &BaseCardView::_activeShadow)
        .Field("_disabledShadow", &BaseCardView::_disabledShadow)
        .Field("_backImage", &BaseCardView::_backImage)
        .Field("_dragDelaySpeed", &BaseCardView::_dragDelaySpeed)
        .Field("_onClickScaleAnimTime", &BaseCardView::_onClickScaleAnimTime)
        .Field("_onClickScaleFactor", &BaseCardView::_onClickScaleFactor)
        .Field("_onReleaseScaleAnimTime", &BaseCardView::_onReleaseScaleAnimTime)
        .Field("_rectTransform", &BaseCardView::_rectTransform)
        .Field("_swipeThreshold", &BaseCardView::_swipeThreshold)
        .Field("_tint", &BaseCardView::_tint)
        .Field("_visualHolder", &BaseCardView::_visualHolder);
}
template <typename T>
engine::TypeBuilder<T>& BaseCardPresenterFields(engine::TypeBuilder<T>& type) {
    return type.Field("View", &BaseCardPresenter::View)
        .Field("RectTransform", &BaseCardPresenter::RectTransform)
        .Field("_cardHighlightAnimCurve", &BaseCardPresenter::_cardHighlightAnimCurve)
        .Field("_cardHighlightAnimTime", &BaseCardPresenter::_cardHighlightAnimTime)
        .Field("_cardHighlightFactor", &BaseCardPresenter::_cardHighlightFactor);
}
// The template fields of the card deck, for a game's derived deck.
template <typename T>
engine::TypeBuilder<T>& CardDeckFields(engine::TypeBuilder<T>& type) {
    return type.Field("_sortingRule", &CardDeck::_sortingRule)
        .Field("_cardSizeMultiplier", &CardDeck::_cardSizeMultiplier)
        .Field("_minSpread", &CardDeck::_minSpread)
        .Field("_maxSpread", &CardDeck::_maxSpread)
        .Field("_minimumCardsThreshold", &CardDeck::_minimumCardsThreshold)
        .Field("_midSpreadCardCount", &CardDeck::_midSpreadCardCount)
        .Field("_midSpreadFactor", &CardDeck::_midSpreadFactor)
        .Field("_radius", &CardDeck::_radius)
        .Field("_radiusOffset", &CardDeck::_radiusOffset)
        .Field("_rectTransform", &CardDeck::_rectTransform);
}
// The template fields of the seat object, for a game's derived seat.
template <typename T>
engine::TypeBuilder<T>& PlayerFields(engine::TypeBuilder<T>& type) {
    return type.Field("_playerAsset", &Player::_playerAsset)
        .Field("_rectTransform", &Player::_rectTransform)
        .Field("_shouldShowPlayGO", &Player::_shouldShowPlayGO);
}
// The template fields of the seat view, for a game's derived seat view.
template <typename T>
engine::TypeBuilder<T>& PlayerViewFields(engine::TypeBuilder<T>& type) {
    return type.Field("_clientPlayerAnimation", &PlayerView::_clientPlayerAnimation)
        .Field("_opponentPlayerAnimation", &PlayerView::_opponentPlayerAnimation)
        .Field("_clientFlatAvatarView", &PlayerView::_clientFlatAvatarView)
        .Field("_opponentFlatAvatarView", &PlayerView::_opponentFlatAvatarView)
        .Field("_clientPlayerObject", &PlayerView::_clientPlayerObject)
        .Field("_opponantPlayerObject", &PlayerView::_opponantPlayerObject)
        .Field("_nicknameTexts", &PlayerView::_nicknameTexts)
        .Field("_playerTimerIndication", &PlayerView::_playerTimerIndication)
        .Field("_opponentTimerIndication", &PlayerView::_opponentTimerIndication)
        .Field("_playerPosition", &PlayerView::_playerPosition);
}
