#pragma once

namespace engine {
class Types;
}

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
//               screen's template); the cards on the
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
//   data assets MockConfiguration ("UseMockSocket"),
//               CoreGameCardDeckContentManager ("Cards", a list of CardModel:
//               "Description", "Name", "NumericValue", "SpriteFront").
// The match modules add theirs here. Call after the engine's types; calling
// it again is harmless.
void RegisterCardgameTypes(engine::Types& types);
