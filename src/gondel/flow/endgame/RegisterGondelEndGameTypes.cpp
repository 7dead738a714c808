/*
 * Registers the end-game classes with the engine's type registry by pairing string names with C++
 * types, member pointers and method pointers. RegisterGondelEndGameTypes is the entry point: it
 * registers the results-to-phases type, the step and its phases, then calls RegisterEndGameTypes
 * for the result enum, the animation struct and the screen's components. Both functions work on
 * the Types object passed in and keep no state of their own. The compiler checks the member
 * pointers, but not that a string matches the member beside it.
 */
#include "gondel/flow/match/GondelTypeRegistrations.h"

#include "cardgame/navbar/NavBarPresenter.h"
#include "cardgame/records/EndGameResultType.h"
#include "cardgame/views/GoodsInventoryView.h"
#include "engine/assets/Sprite.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
#include "gondel/flow/endgame/GondelUniqueLevelsPhase.h"
#include "gondel/presentation/MomentumInGameView.h"
#include "gondel/presentation/screens/GondelEndGameAvatarView.h"
#include "gondel/presentation/screens/GondelEndGamePresenter.h"
#include "gondel/presentation/screens/GondelEndGameRewardsView.h"
#include "gondel/presentation/screens/VoskPointGapEndGameView.h"
#include "lobby/views/FlatAvatarView.h"
#include "platform/widgets/CurrencyBalanceView.h"
#include "ui/GoodsPanelGroupView.h"

namespace {

// The end-game screen: its presenter and view with the stage clips per
// result, and its rewards, avatar and score-gap widgets.
void RegisterEndGameTypes(engine::Types& types) {
    // The pairs are written out by hand, so a value added to EndGameResultType has no registered
    // name until a pair is added here. They use the enumerators and not their numbers, so
    // renumbering the enum leaves the pairs correct.
    types.Enum<EndGameResultType>("EndGameResultType",
                                  {{"Win", EndGameResultType::Win},
                                   {"WinFromResign", EndGameResultType::WinFromResign},
                                   {"WinFromTimeOut", EndGameResultType::WinFromTimeOut},
                                   {"Lose", EndGameResultType::Lose},
                                   {"Tie", EndGameResultType::Tie},
                                   {"Resigned", EndGameResultType::Resigned},
                                   {"TimedOut", EndGameResultType::TimedOut},
                                   {"NotSet", EndGameResultType::NotSet}});
    // A clip and the name of its sound effect form one record, so an animation entry can carry
    // both together.
    types.Struct<EndGameAnimationsData>("EndGameAnimationsData")
        .Field("AnimationClip", &EndGameAnimationsData::AnimationClip)
        .Field("AnimationSoundEffectName", &EndGameAnimationsData::AnimationSoundEffectName);
    using V = GondelEndGameView;
    // Each string repeats its member's spelling, leading underscore included;
    // uniqueLevelWinPanelBg and uniqueLevelLosePanelBg have none because the members have none.
    // Renaming a member breaks the build at the pointer but leaves the string unchanged, so
    // whether the registered name changes too is a separate decision. Methods registered by name
    // may be reached without a direct C++ call, so a search for callers is not enough before
    // removing one.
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
    // SkipRequested is registered here and on GondelEndGameStep under the same name. Each entry
    // belongs to its own component and points to that class's method, so changing one does not
    // change the other.
    types.Component<P>("GondelEndGamePresenter")
        .Field("View", &P::View)
        .Field("_navBarPresenter", &P::_navBarPresenter)
        .Method("ContinueButtonClicked", &P::ContinueButtonClicked)
        .Method("SkipRequested", &P::SkipRequested)
        .Method("GoToLobbyClicked", &P::GoToLobbyClicked);
    using R = GondelEndGameRewardsView;
    // VoskPointGapEndGameView is registered two blocks further down, after this field that bears
    // its name. Taking a member pointer needs the owning class to be defined, not the field's type
    // to be registered first.
    types.Component<R>("GondelEndGameRewardsView")
        .Field("_coinsAmountText", &R::_coinsAmountText)
        .Field("_voskPointGapEndGameView", &R::_voskPointGapEndGameView)
        .Field("endGameCoinsBalanceView", &R::endGameCoinsBalanceView);
    using A = GondelEndGameAvatarView;
    // Avatar and score text come in player and opponent pairs; _opponentAvatarText has no player
    // counterpart in this list.
    types.Component<A>("GondelEndGameAvatarView")
        .Field("_playerflatAvatarView", &A::_playerflatAvatarView)
        .Field("_opponentflatAvatarView", &A::_opponentflatAvatarView)
        .Field("_playerScoreText", &A::_playerScoreText)
        .Field("_opponentScoreText", &A::_opponentScoreText)
        .Field("_opponentAvatarText", &A::_opponentAvatarText);
    using G = VoskPointGapEndGameView;
    // The strings follow the members letter for letter, as in _cannotExeedLimit and
    // _looserTextPosition. A change to a string alone still compiles, yet registers the field
    // under another name.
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

}  // namespace

// The end-game screen, the end-game step and its phases.
void RegisterGondelEndGameTypes(engine::Types& types) {
    // This type registers itself through its own static function and receives its name as an
    // argument. The registered name, EndGameResultsToEndGamePhases, differs from the C++ name
    // ResultsToPhases, so look for both when tracing its uses.
    GondelEndGameStep::ResultsToPhases::RegisterType(types, "EndGameResultsToEndGamePhases");
    // The member pointers are taken in a free function, so these members must stay accessible from
    // here: making one private without a friend declaration stops the build.
    types.Component<GondelEndGameStep>("GondelEndGameStep")
        .Field("_endGame", &GondelEndGameStep::_endGame)
        .Field("_endGameResultsToEndGamePhases", &GondelEndGameStep::_endGameResultsToEndGamePhases)
        .Field("_levelupPopupPhase", &GondelEndGameStep::_levelupPopupPhase)
        .Field("_betsEndGameAsset", &GondelEndGameStep::_betsEndGameAsset)
        .Method("SkipRequested", &GondelEndGameStep::SkipRequested);
    // The phases without Field calls are registered by type name alone, so a member added to one
    // of them stays unknown to the registry until a Field call names it. EndGameDeclarationPhase
    // and GondelEndGameDeclarationPhase are two separate entries.
    types.Component<EndGameDeclarationPhase>("EndGameDeclarationPhase");
    types.Component<GondelEndGameDeclarationPhase>("GondelEndGameDeclarationPhase");
    types.Component<GondelUniqueLevelsPhase>("GondelUniqueLevelsPhase");
    types.Component<EndGamePointsSummaryPhase>("EndGamePointsSummaryPhase");
    types.Component<EndGameRewardSummaryPhase>("EndGameRewardSummaryPhase");
    using I = GondelEndGameInterstitialsPhase;
    // Unlike the other phases registered here, this one also names fields, so both strings need
    // attention when its members change.
    types.Component<I>("GondelEndGameInterstitialsPhase")
        .Field("_abTestingId", &I::_abTestingId)
        .Field("_shouldGoToLobby", &I::_shouldGoToLobby);
    // The name copies the class exactly, with "WIthUI" and the doubled "Phase"; a search has to
    // use that form.
    types.Component<GondelEndGameMetaWIthUIPhasePhase>("GondelEndGameMetaWIthUIPhasePhase");
    types.Component<GondelEndGameKelmoPhase>("GondelEndGameKelmoPhase");
    types.Component<GondelEndGameUpdateElementsPhase>("GondelEndGameUpdateElementsPhase");
    types.Component<GondelImmediateLastEndGamePhase>("GondelImmediateLastEndGamePhase");
    // As with the declaration phases, the two level-up phases are distinct types with distinct
    // names, and registering one does not cover the other.
    types.Component<EndGameLevelUpPopUpPhase>("EndGameLevelUpPopUpPhase");
    types.Component<GondelEndGameLevelUpPopUpPhase>("GondelEndGameLevelUpPopUpPhase");
    // The helper has internal linkage, so this call is the way the screen's types get registered.
    // It comes last, which places the result enum and the animation struct after the step and its
    // phases.
    RegisterEndGameTypes(types);
}
