/*
 * Builds the table that links names in data files to C++ types, by handing the registry one entry
 * after another in a single straight run. A chained entry pairs a string with a pointer to a
 * member or method, so authored data can fill the one and name the other. Two values do not fit
 * that pattern and go through getter and setter lambdas instead. The field lists of cards, decks
 * and seats come from templates in the header, which derived game classes can share.
 * ServiceProvider and MockConfiguration are each opened twice, and their second entry adds to the
 * first.
 */
#include "cardgame/table/RegisterCardgameTypes.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "cardgame/animations/DividerWithThreshold.h"
#include "cardgame/animations/TriggerSoundView.h"
#include "cardgame/boosters/InGameBoosterItemView.h"
#include "cardgame/boosters/PlayerInGameBoosterGameStep.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/cards/BaseCardView.h"
#include "cardgame/cards/CardDeck.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/CoreGameCardDeckContentManager.h"
#include "cardgame/cards/DealCards.h"
#include "cardgame/cards/HintController.h"
#include "cardgame/endgame/EndGameLevelUpBar.h"
#include "cardgame/endgame/EndGameMetaWithUIPhase.h"
#include "cardgame/endgame/EndGamePhase.h"
#include "cardgame/endgame/EndGameStarsPhase.h"
#include "cardgame/endgame/EndGameStep.h"
#include "cardgame/endgame/EndGameView.h"
#include "cardgame/matchmaking/MatchMakingView.h"
#include "cardgame/matchmaking/MatchmakingStep.h"
#include "cardgame/mock/MockConfiguration.h"
#include "cardgame/mock/MockUserWrapper.h"
#include "cardgame/mock/SocketMockMMessageDataHolder.h"
#include "cardgame/mock/TableMockWrapper.h"
#include "cardgame/navbar/EndGameNavBarPresenter.h"
#include "cardgame/navbar/GameNavBarView.h"
#include "cardgame/navbar/HapticFeedbackNavBarComponent.h"
#include "cardgame/navbar/InitNavBarGameStep.h"
#include "cardgame/navbar/MusicMuteNavBarComponent.h"
#include "cardgame/navbar/NavBarPresenter.h"
#include "cardgame/navbar/ResignNavBarComponent.h"
#include "cardgame/navbar/SoundEffectsMuteNavBarComponent.h"
#include "cardgame/navbar/TargetBuyInNavBarComponent.h"
#include "cardgame/players/Bid.h"
#include "cardgame/players/BidCellView.h"
#include "cardgame/players/BidTimerPresenter.h"
#include "cardgame/players/BidTimerView.h"
#include "cardgame/players/GAMEPlayerPresenter.h"
#include "cardgame/players/LoadPlayersGameStep.h"
#include "cardgame/players/Player.h"
#include "cardgame/players/PlayerBidPresenter.h"
#include "cardgame/players/PlayerBidView.h"
#include "cardgame/players/PlayerDirector.h"
#include "cardgame/players/PlayerPresenter.h"
#include "cardgame/players/PlayerView.h"
#include "cardgame/services/AssetsService.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/CoreManager.h"
#include "cardgame/services/DarkeningService.h"
#include "cardgame/services/ExternalParamsService.h"
#include "cardgame/services/GameAssetsProvider.h"
#include "cardgame/services/GameStateService.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/IdleReporterService.h"
#include "cardgame/services/InputService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/services/TimerService.h"
#include "cardgame/steps/GameStep.h"
#include "cardgame/steps/GameStepsDirector.h"
#include "cardgame/steps/LoadTableGameStep.h"
#include "cardgame/steps/StartGameStep.h"
#include "cardgame/supporttexts/SupportTextCardIndicator.h"
#include "cardgame/supporttexts/SupportTextComponent.h"
#include "cardgame/supporttexts/SupportTextPresenter.h"
#include "cardgame/supporttexts/SupportTextService.h"
#include "cardgame/supporttexts/SupportTextView.h"
#include "cardgame/table/AwardsDirector.h"
#include "cardgame/table/EndRound.h"
#include "cardgame/table/GameDirector.h"
#include "cardgame/table/Round.h"
#include "cardgame/table/StartRoundView.h"
#include "cardgame/table/TablePresenter.h"
#include "cardgame/table/TableView.h"
#include "cardgame/table/Turn.h"
#include "cardgame/table/ViewDirector.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Sprite.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/audio/HapticPresetKind.h"

// The registry belongs to the caller and is only borrowed here; nothing is returned or kept. The
// strings are the contract with authored data: a C++ member can be renamed freely as long as its
// string stays, while a changed string no longer matches the scenes and assets already written
// with the old one.
void RegisterCardgameTypes(engine::Types& types) {
    // Just the plain switch is listed at this point. The entry is opened again near the end of the
    // function, once the structs for the mock messages, user and table have been registered, and
    // gains its other three fields there.
    types.Struct<MockConfiguration>("MockConfiguration")
        .Field("UseMockSocket", &MockConfiguration::UseMockSocket);
    types.Struct<CardModel>("CardModel")
        .Field("Description", &CardModel::Description)
        .Field("Name", &CardModel::Name)
        .Field("NumericValue", &CardModel::NumericValue)
        .Field("SpriteFront", &CardModel::SpriteFront);
    // Cards is a list of CardModel, so the element type is registered just above. Keep that order
    // when moving entries: the function registers plain data structs from the inside out, parts
    // before the struct that holds them.
    types.Struct<CoreGameCardDeckContentManager>("CoreGameCardDeckContentManager")
        .Field("Cards", &CoreGameCardDeckContentManager::Cards);

    // The services keep their state at run time only; a copy starts afresh.
    types.Component<TaskService>("TaskService");
    // An entry without any Field call makes the class known by name but lists no data keys for it
    // here. A member added to such a class stays out of reach of data files until a Field for it
    // is chained onto this entry.
    types.Component<TimerService>("TimerService");
    types.Component<GameStepsDirector>("GameStepsDirector");
    types.Component<GameStep>("GameStep");
    types.Component<HintController>("HintController");
    types.Component<AwardsDirector>("AwardsDirector");
    // The game's asset table is authored as a data asset of its own kind,
    // which this framework cannot name: the field reads it as the base.
    types.Codec<GameAssetsProvider::AssetField>("GameAssetsProvider.AssetField",
                                                &GameAssetsProvider::ReadAssetField);
    types.Component<AssetsService>("AssetsService")
        .Property(
            "_gameAssetsProvider",
            [](const AssetsService& service) {
                // Wraps the stored provider in AssetField on the way out. The wrapper's type is
                // what leads to the codec registered just above; returning the bare member would
                // bypass ReadAssetField. The service is const here, so its own reference is left
                // in place.
                return GameAssetsProvider::AssetField{service._gameAssetsProvider};
            },
            [](AssetsService& service, GameAssetsProvider::AssetField field) {
                // The reverse step: the wrapper arrives by value, so it belongs to this lambda and
                // its provider can be moved out instead of copied. Whatever provider the service
                // held before is replaced.
                service._gameAssetsProvider = std::move(field.provider);
            });
    // Keys follow the member names, not the type names, so their style varies:
    // hapticFeedbackWrapperService starts in lower case, and DarkenService is the key although the
    // service class is DarkeningService. Data has to use the spelling given here. The
    // GameStateService field is missing from this list because a second entry further down adds
    // it.
    types.Component<ServiceProvider>("ServiceProvider")
        .Field("TaskService", &ServiceProvider::TaskService)
        .Field("AssetsService", &ServiceProvider::AssetsService)
        .Field("TimerService", &ServiceProvider::TimerService)
        .Field("MockConfiguration", &ServiceProvider::MockConfiguration)
        .Field("SocketCommunicationService", &ServiceProvider::SocketCommunicationService)
        .Field("CameraService", &ServiceProvider::CameraService)
        .Field("hapticFeedbackWrapperService", &ServiceProvider::hapticFeedbackWrapperService)
        .Field("InputService", &ServiceProvider::InputService)
        .Field("ExternalParamsService", &ServiceProvider::ExternalParamsService)
        .Field("IdleReporterService", &ServiceProvider::IdleReporterService)
        .Field("DarkenService", &ServiceProvider::DarkenService)
        .Field("SupportTextService", &ServiceProvider::SupportTextService);

    // The table's socket, camera, input, deep-link and haptics services.
    types.Component<SocketCommunicationService>("SocketCommunicationService");
    // Three matching pairs, back, default and front, each with a camera and a canvas. A further
    // layer would need both of its halves listed here before a template could author it.
    types.Component<CameraService>("CameraService")
        .Field("_backCamera", &CameraService::_backCamera)
        .Field("_backCanvas", &CameraService::_backCanvas)
        .Field("_defaultCamera", &CameraService::_defaultCamera)
        .Field("_defaultCanvas", &CameraService::_defaultCanvas)
        .Field("_frontCamera", &CameraService::_frontCamera)
        .Field("_frontCanvas", &CameraService::_frontCanvas);
    types.Component<InputService>("InputService");
    types.Component<ExternalParamsService>("ExternalParamsService");
    types.Component<HapticFeedbackWrapperService>("HapticFeedbackWrapperService");
    // The idle reporter and the darkening service.
    types.Component<IdleReporterService>("IdleReporterService");
    types.Component<DarkeningService>("DarkeningService")
        .Field("_darkeningBackgroundAssetReference",
               &DarkeningService::_darkeningBackgroundAssetReference);
    // This variant has an entry of its own beside HapticFeedbackWrapperService, so a template
    // selects one or the other by class name, and no code in this function chooses between them.
    types.Component<LoggingHapticFeedbackWrapperService>("LoggingHapticFeedbackWrapperService");
    RegisterHapticPresetKind(types);
    // Method entries let a data file refer to a member function by string. A search for C++
    // callers will not show such uses, so check scenes and templates too before renaming or
    // removing one of these functions.
    types.Component<HapticsOnClick>("HapticsOnClick")
        .Method("DoSelect", &HapticsOnClick::DoSelect)
        .Method("DoSuccess", &HapticsOnClick::DoSuccess)
        .Method("DoWarning", &HapticsOnClick::DoWarning);
    types.Component<HapticPatternController>("HapticPatternController")
        .Field("_hapticType", &HapticPatternController::_hapticType)
        .Method("PlayHaptic", &HapticPatternController::PlayHaptic);

    // The cards on the table and their decks.
    types.Enum<RenderModeType>("RenderModeType", {{"Back", RenderModeType::Back},
                                                  {"Default", RenderModeType::Default},
                                                  {"Front", RenderModeType::Front}});
    // The builder gets a name because BaseCardViewFields takes it by non-const reference, which a
    // temporary returned by value could not bind to. The same holds for the other entries that use
    // a field helper from the header.
    auto view = types.Component<BaseCardView>("BaseCardView");
    // The type argument is deduced from the builder, here BaseCardView itself. A derived card
    // passes its own builder and gets the same keys, so a field added to the helper reaches the
    // base and the derived cards at once; adding it here instead would reach the base alone.
    BaseCardViewFields(view);
    auto presenter = types.Component<BaseCardPresenter>("BaseCardPresenter");
    BaseCardPresenterFields(presenter);
    auto deck = types.Component<CardDeck>("CardDeck");
    // The reference the helper returns is ignored, since the deck has nothing more to chain. A
    // field meant for the base deck alone could be chained onto it here, without showing up in
    // derived decks.
    CardDeckFields(deck);

    // The matchmaking step and screen, the sound trigger and the persistent
    // root.
    types.Component<MatchmakingStep>("MatchmakingStep")
        .Field("_matchmakingState", &MatchmakingStep::_matchmakingState);
    types.Component<MatchMakingView>("MatchMakingView")
        .Field("_opponentFlatAvatarView", &MatchMakingView::_opponentFlatAvatarView)
        .Field("_opponentNicknameView", &MatchMakingView::_opponentNicknameView)
        .Field("stateMessage", &MatchMakingView::stateMessage);
    types.Component<TriggerSoundView>("TriggerSoundView")
        .Method("PlaySound", &TriggerSoundView::PlaySound);
    types.Component<CoreManager>("CoreManager");

    // The table: the view director, the table's presenter and view, the
    // load-table step and the in-match hints.
    types.Component<ViewDirector>("ViewDirector").Field("_tableAsset", &ViewDirector::_tableAsset);
    types.Component<LoadTableGameStep>("LoadTableGameStep");
    types.Component<PlayerDirector>("PlayerDirector").Field("_player", &PlayerDirector::_player);
    // Seats follow the same pattern as cards: the object and its view are separate entries, each
    // filled by its own helper. A derived seat therefore has to call both PlayerFields and
    // PlayerViewFields on its own two builders to keep all the base keys.
    auto player = types.Component<Player>("Player");
    PlayerFields(player);
    types.Component<LoadPlayersGameStep>("LoadPlayersGameStep");
    auto playerView = types.Component<PlayerView>("PlayerView");
    PlayerViewFields(playerView);
    types.Component<PlayerPresenter>("PlayerPresenter").Field("View", &PlayerPresenter::View);
    types.Component<GAMEPlayerPresenter>("GAMEPlayerPresenter")
        .Field("_playerImage", &GAMEPlayerPresenter::_playerImage)
        .Field("_playerLevel", &GAMEPlayerPresenter::_playerLevel)
        .Field("_playerName", &GAMEPlayerPresenter::_playerName);
    auto tableView = types.Component<TableView>("TableView");
    // The chain hangs on a named builder so that one more call can follow it conditionally. Both
    // cheats fields are registered in every build, so a table template that fills them reads the
    // same with or without the developer tools.
    tableView.Field("_backgroundImage", &TableView::_backgroundImage)
        .Field("_cheatsButtonImage", &TableView::_cheatsButtonImage)
        .Field("_cheatsButtonText", &TableView::_cheatsButtonText)
        .Field("_otherPlayerPosition", &TableView::_otherPlayerPosition)
        .Field("_playerPosition", &TableView::_playerPosition)
        .Field("_tableIdText", &TableView::_tableIdText);
#ifdef GONDEL_DEV_TOOLS
    // The preprocessor decides this, not a run-time check: without GONDEL_DEV_TOOLS the line does
    // not exist, and the registry gets no OpenCheatsMenu entry for TableView from here. Keep any
    // other mention of the method behind the same macro.
    tableView.Method("OpenCheatsMenu", &TableView::OpenCheatsMenu);
#endif
    // Some keys carry a leading underscore and some do not, as the members themselves do.
    // SupportTextPresenter is here the name of a field of the table's presenter; the class of that
    // name has a separate entry below.
    types.Component<TablePresenter>("TablePresenter")
        .Field("View", &TablePresenter::View)
        .Field("_TableObjectPlacementController", &TablePresenter::_TableObjectPlacementController)
        .Field("SupportTextPresenter", &TablePresenter::SupportTextPresenter)
        .Field("_boostersPosition", &TablePresenter::_boostersPosition)
        .Field("_globalTimerPosition", &TablePresenter::_globalTimerPosition)
        .Field("_inventoryCometStartPosition", &TablePresenter::_inventoryCometStartPosition)
        .Field("_inventoryPosition", &TablePresenter::_inventoryPosition)
        .Field("_phasesPosition", &TablePresenter::_phasesPosition)
        .Field("_playerDeckRect", &TablePresenter::_playerDeckRect)
        .Field("_rectTransform", &TablePresenter::_rectTransform)
        .Field("_cheatsButton", &TablePresenter::_cheatsButton);
    types.Component<SupportTextService>("SupportTextService");
    types.Component<SupportTextView>("SupportTextView");
    // The hint positions are authored as a list indexed by the type's value
    // (SupportError, SupportCardIndicator); an empty entry has no position.
    types.Component<SupportTextPresenter>("SupportTextPresenter")
        .Field("View", &SupportTextPresenter::View)
        .Property(
            "SupportTextsPositions",
            [](const SupportTextPresenter& presenter) {
                // The component holds a map from type to position, while data holds a list, so the
                // getter rebuilds the list. It starts empty, and a map without entries gives an
                // empty list.
                std::vector<engine::Ref<engine::Transform>> positions;
                for (const auto& [type, position] : presenter.SupportTextsPositions) {
                    const auto index = static_cast<std::size_t>(type);
                    // Grows the list just far enough for this type and leaves earlier entries
                    // alone, so the order in which the map is walked does not matter. With a
                    // single entry of value 1, the size goes from 0 to 2: slot 0 stays empty and
                    // slot 1 gets the position. Enum values must not be negative, as the cast to
                    // size_t would turn one into a huge index.
                    if (positions.size() <= index)
                        positions.resize(index + 1);
                    positions[index] = position;
                }
                // The list ends at the highest type in the map, so empty entries at the tail are
                // not written back. A list of one position followed by an empty entry is read into
                // a map of one and comes out again with length 1.
                return positions;
            },
            [](SupportTextPresenter& presenter,
               std::vector<engine::Ref<engine::Transform>> positions) {
                // Reading replaces the whole map. Without the clear, a type whose entry is empty
                // in the new list would keep the position it had before.
                presenter.SupportTextsPositions.clear();
                // The loop index becomes the enum value by a plain cast: for a list whose entry 0
                // is empty and entry 1 is set, the map ends up with one key, value 1. Reordering
                // the enum would therefore attach authored positions to other types. Skipping
                // empty entries keeps the map to types that do have a position.
                for (std::size_t i = 0; i < positions.size(); ++i)
                    if (positions[i])
                        presenter.SupportTextsPositions[static_cast<SupportTextsType>(i)] =
                            positions[i];
            });
    // This entry and the card indicator's use the same two keys, but each points at members of its
    // own class. A key added to one is not picked up by the other.
    types.Component<SupportTextComponent>("SupportTextComponent")
        .Field("_notificationText", &SupportTextComponent::_notificationText)
        .Field("_animation", &SupportTextComponent::_animation);
    types.Component<SupportTextCardIndicator>("SupportTextCardIndicator")
        .Field("_notificationText", &SupportTextCardIndicator::_notificationText)
        .Field("_animation", &SupportTextCardIndicator::_animation);
    // The nav bar step, the bar's presenters and view, and its entries.
    types.Component<InitNavBarGameStep>("InitNavBarGameStep")
        .Field("_gameNavBar", &InitNavBarGameStep::_gameNavBar);
    types.Component<GameNavBarView>("GameNavBarView")
        .Field("_animation", &GameNavBarView::_animation)
        .Field("_openClip", &GameNavBarView::_openClip)
        .Field("_closeClip", &GameNavBarView::_closeClip);
    types.Component<NavBarPresenter>("NavBarPresenter")
        .Field("View", &NavBarPresenter::View)
        .Method("OpenOrCloseNavBar", &NavBarPresenter::OpenOrCloseNavBar)
        .Method("ResignButtonPressed", &NavBarPresenter::ResignButtonPressed);
    // Repeats the keys and method names of NavBarPresenter with pointers into this class, so a bar
    // template can bind the same names whichever presenter it uses. Keep the two entries in step
    // when adding a button handler.
    types.Component<EndGameNavBarPresenter>("EndGameNavBarPresenter")
        .Field("View", &EndGameNavBarPresenter::View)
        .Method("OpenOrCloseNavBar", &EndGameNavBarPresenter::OpenOrCloseNavBar)
        .Method("ResignButtonPressed", &EndGameNavBarPresenter::ResignButtonPressed);
    // The method key has a capital B in FeedBack, unlike the class name. Data has to match it
    // exactly, and the toggle's key differs too: _toggleButton here, _toggleButtonComponent on the
    // two mute entries.
    types.Component<HapticFeedbackNavBarComponent>("HapticFeedbackNavBarComponent")
        .Field("_toggleButton", &HapticFeedbackNavBarComponent::_toggleButton)
        .Method("PressedHapticFeedBack", &HapticFeedbackNavBarComponent::PressedHapticFeedBack);
    types.Component<MusicMuteNavBarComponent>("MusicMuteNavBarComponent")
        .Field("_toggleButtonComponent", &MusicMuteNavBarComponent::_toggleButtonComponent)
        .Method("PlayerPressedMute", &MusicMuteNavBarComponent::PlayerPressedMute);
    types.Component<SoundEffectsMuteNavBarComponent>("SoundEffectsMuteNavBarComponent")
        .Field("_toggleButtonComponent", &SoundEffectsMuteNavBarComponent::_toggleButtonComponent)
        .Method("PlayerPressedMute", &SoundEffectsMuteNavBarComponent::PlayerPressedMute);
    types.Component<ResignNavBarComponent>("ResignNavBarComponent");
    types.Component<TargetBuyInNavBarComponent>("TargetBuyInNavBarComponent")
        .Field("_buyInText", &TargetBuyInNavBarComponent::_buyInText)
        .Field("_targetText", &TargetBuyInNavBarComponent::_targetText);

    // The start of the game, the deal, the turn and the round-start banner.
    types.Component<StartGameStep>("StartGameStep");
    types.Component<DealCards>("DealCards").Field("_cardAsset", &DealCards::_cardAsset);
    types.Component<Turn>("Turn").Field("startRoundAsset", &Turn::startRoundAsset);
    types.Component<StartRoundView>("StartRoundView")
        .Field("leadText", &StartRoundView::leadText)
        .Field("roundText", &StartRoundView::roundText);

    // The round step and the end of a round.
    types.Component<Round>("Round")
        .Field("_endRound", &Round::_endRound)
        .Field("_turn", &Round::_turn);
    types.Component<EndRound>("EndRound");

    // A button of the in-game booster bar.
    using BoosterItem = InGameBoosterItemView;
    // The alias merely shortens the member pointers. Data files see the string, which is still the
    // full class name, so the alias can change without touching them.
    types.Component<BoosterItem>("InGameBoosterItemView")
        .Field("_boosterCardId", &BoosterItem::_boosterCardId)
        .Field("_animator", &BoosterItem::_animator)
        .Field("_boosterButton", &BoosterItem::_boosterButton)
        .Field("_boosterIcon", &BoosterItem::_boosterIcon)
        .Field("_boosterMinLevel", &BoosterItem::_boosterMinLevel)
        .Field("_lockedOverlay", &BoosterItem::_lockedOverlay)
        .Field("_inGameBoosterInventoryView", &BoosterItem::_inGameBoosterInventoryView)
        .Field("_entryAnimationState", &BoosterItem::_entryAnimationState)
        .Field("_hintAnimationState", &BoosterItem::_hintAnimationState)
        .Field("_clickAnimationState", &BoosterItem::_clickAnimationState)
        .Field("_onClickSound_Unlocked", &BoosterItem::_onClickSound_Unlocked)
        .Field("_onClickSound_Locked", &BoosterItem::_onClickSound_Locked)
        .Method("OnInGameBoosterButtonClicked", &BoosterItem::OnInGameBoosterButtonClicked);

    // The end-game step, its phases, the screen's view and its widgets. The
    // screen's presenter is the game's: it registers its own kind.
    types.Component<EndGameStep>("EndGameStep").Field("_endGame", &EndGameStep::_endGame);
    // The phases are registered one by one, though without fields, because each class needs its
    // own name in the registry before a template can place it.
    types.Component<EndGamePhase>("EndGamePhase");
    types.Component<EndGameMetaWithUIPhase>("EndGameMetaWithUIPhase");
    types.Component<EndGameStarsPhase>("EndGameStarsPhase");
    types.Component<EndGameView>("EndGameView").Field("_animator", &EndGameView::_animator);
    types.Component<EndGameLevelUpBar>("EndGameLevelUpBar")
        .Field("_barFill", &EndGameLevelUpBar::_barFill)
        .Field("_expPercentText", &EndGameLevelUpBar::_expPercentText)
        .Field("_levelText", &EndGameLevelUpBar::_levelText);
    types.Component<DividerWithThreshold>("DividerWithThreshold")
        .Field("_dividerImageComponent", &DividerWithThreshold::_dividerImageComponent)
        .Field("_thresholdText", &DividerWithThreshold::_thresholdText);

    // The in-game booster step; the super-cube step is the game's to
    // register, through its subclass.
    types.Component<PlayerInGameBoosterGameStep>("PlayerInGameBoosterGameStep")
        .Field("_inGameBoostersViewAssetRef",
               &PlayerInGameBoosterGameStep::_inGameBoostersViewAssetRef);

    // The match director and the game-state service that makes it.
    types.Component<GameDirector>("GameDirector")
        .Field("_gameStepsDirector", &GameDirector::_gameStepsDirector)
        .Field("_playerDirector", &GameDirector::_playerDirector)
        .Field("_viewDirector", &GameDirector::_viewDirector)
        .Field("_awardsDirector", &GameDirector::_awardsDirector)
        .Field("_hintController", &GameDirector::_hintController);
    // The key repeats the member's spelling letter for letter, and the header documents it in that
    // form. Templates depend on it, so a different spelling here would have to be matched in the
    // data.
    types.Component<GameStateService>("GameStateService")
        .Field("_gameDirectorRefernce", &GameStateService::_gameDirectorRefernce);
    // Opens ServiceProvider a second time to add one field to those listed earlier. This relies on
    // the registry accepting a name it already knows, as it also must when the whole function is
    // called again.
    types.Component<ServiceProvider>("ServiceProvider")
        .Field("GameStateService", &ServiceProvider::GameStateService);

    // The offline mock's configuration: its canned messages, mock user and
    // mock table.
    types.Struct<CompositeParamMockData>("CompositeParamMockData")
        .Field("Value", &CompositeParamMockData::Value)
        .Field("CompositeParamFakeData", &CompositeParamMockData::CompositeParamFakeData);
    // The canned messages nest several levels deep and are registered from the inside out: a
    // parameter, this wrapper with its list of parameters, the dictionary from command code to
    // wrapper, and last the holder that carries the dictionary.
    types.Struct<CompositeParamDataMockWrapper>("CompositeParamDataMockWrapper")
        .Field("Parameters", &CompositeParamDataMockWrapper::Parameters);
    // The dictionary type registers itself through a static function, and the caller supplies only
    // the name. In data it is an object with a KeyValuePairs list of Key and Value entries, not a
    // plain object keyed by command code.
    SerializedKeyStringValueCompositeWrapperDictionaryPairs::RegisterType(
        types, "SerializedKeyStringValueCompositeWrapperDictionaryPairs");
    types.Struct<SocketMockMMessageDataHolder>("SocketMockMMessageDataHolder")
        .Field("CommandsToCommandsMessageCompositeWrapperDic",
               &SocketMockMMessageDataHolder::CommandsToCommandsMessageCompositeWrapperDic)
        .Field("gameId", &SocketMockMMessageDataHolder::gameId)
        .Field("playerId", &SocketMockMMessageDataHolder::playerId);
    // Each pair ties a name usable in data to an enumerator, so the numeric values can change
    // without touching the assets. A new status has to be added to this list as well as to the
    // enum, or data cannot name it.
    types.Enum<AccountStatus>(
        "AccountStatus",
        {{"BanFromLogin", AccountStatus::BanFromLogin},
         {"Active", AccountStatus::Active},
         {"BanFromPurchase", AccountStatus::BanFromPurchase},
         {"WarnBeforeBan", AccountStatus::WarnBeforeBan},
         {"BanFromVideo", AccountStatus::BanFromVideo},
         {"BanFromVideoAndPurchase", AccountStatus::BanFromVideoAndPurchase},
         {"BanFromVideoAndWarnBeforeBan", AccountStatus::BanFromVideoAndWarnBeforeBan}});
    types.Enum<UserType>("UserType", {{"Unknown", UserType::Unknown},
                                      {"NonPaying", UserType::NonPaying},
                                      {"Paying", UserType::Paying}});
    // AccountStatus and UserType are names of members here as well as of the enums registered just
    // above; the qualified pointers pick the members. Both enums come first so that their names
    // are known when the fields that share them are listed.
    types.Struct<MockUserWrapper>("MockUserWrapper")
        .Field("AccountStatus", &MockUserWrapper::AccountStatus)
        .Field("ActivityLevel", &MockUserWrapper::ActivityLevel)
        .Field("Country", &MockUserWrapper::Country)
        .Field("DaysFromLastLogin", &MockUserWrapper::DaysFromLastLogin)
        .Field("DaysFromReg", &MockUserWrapper::DaysFromReg)
        .Field("NickName", &MockUserWrapper::NickName)
        .Field("TotalXP", &MockUserWrapper::TotalXP)
        .Field("UserCoins", &MockUserWrapper::UserCoins)
        .Field("UserId", &MockUserWrapper::UserId)
        .Field("UserLevel", &MockUserWrapper::UserLevel)
        .Field("UserType", &MockUserWrapper::UserType)
        .Field("UVSLevel", &MockUserWrapper::UVSLevel)
        .Field("XPInLevel", &MockUserWrapper::XPInLevel);

    types.Struct<TableMockWrapper>("TableMockWrapper")
        .Field("CrmEvents", &TableMockWrapper::CrmEvents)
        .Field("MinLevel", &TableMockWrapper::MinLevel)
        .Field("TableId", &TableMockWrapper::TableId)
        .Field("TableXp", &TableMockWrapper::TableXp)
        .Field("TargetPoints", &TableMockWrapper::TargetPoints)
        .Field("variantGraphics", &TableMockWrapper::variantGraphics);
    // Completes the entry begun at the top with the three nested parts, whose structs are
    // registered by now. As with the user's fields, TableMockWrapper is both a struct and the
    // member that holds the mock table, and the key is the member's name.
    types.Struct<MockConfiguration>("MockConfiguration")
        .Field("socketMockMMessageDataHolder", &MockConfiguration::socketMockMMessageDataHolder)
        .Field("QoUserMockWrapper", &MockConfiguration::QoUserMockWrapper)
        .Field("TableMockWrapper", &MockConfiguration::TableMockWrapper);

    // The bidding stage, its picker and the opponent's countdown.
    types.Component<Bid>("Bid")
        .Field("_playerBidAsset", &Bid::_playerBidAsset)
        .Field("_opponentBidAsset", &Bid::_opponentBidAsset);
    types.Component<BidCellView>("BidCellView")
        .Field("_disabledColor", &BidCellView::_disabledColor)
        .Field("_disabledGraphic", &BidCellView::_disabledGraphic)
        .Field("_selectedText", &BidCellView::_selectedText)
        .Field("_text", &BidCellView::_text);
    types.Component<BidTimerView>("BidTimerView")
        .Field("_timerSlider", &BidTimerView::_timerSlider);
    types.Component<BidTimerPresenter>("BidTimerPresenter").Field("View", &BidTimerPresenter::View);
    // The picker's layout, texts and timer slider all come from its template, and OnClick is
    // exposed by name so that the template can bind it. The presenter's entry below adds only its
    // View, so visual settings belong in this list.
    types.Component<PlayerBidView>("PlayerBidView")
        .Field("_bidCellsAmount", &PlayerBidView::_bidCellsAmount)
        .Field("_bidCellView", &PlayerBidView::_bidCellView)
        .Field("_button", &PlayerBidView::_button)
        .Field("_cellsHolder", &PlayerBidView::_cellsHolder)
        .Field("_recommendedFormat", &PlayerBidView::_recommendedFormat)
        .Field("_recommendedText", &PlayerBidView::_recommendedText)
        .Field("_scrollSnap", &PlayerBidView::_scrollSnap)
        .Field("_timerSlider", &PlayerBidView::_timerSlider)
        .Method("OnClick", &PlayerBidView::OnClick);
    types.Component<PlayerBidPresenter>("PlayerBidPresenter")
        .Field("View", &PlayerBidPresenter::View);
}
