/*
 * Ties the battle pass panel of the lobby to the feature-unlock journey, the lobby tabs and the
 * result of the last game. An unlock of this feature restarts the panel's view, and the tutorial
 * opens only while the journey still has that unlock to show. Tab swiping is off for as long as
 * the tutorial is open. After a game, the stored battle pass result triggers one progress request
 * followed by the panel's animation.
 */
#include "gondel/lobby/GondelBattlePassLobbyPanelView.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "gondel/lobby/root/GondelManager.h"
#include "lobby/tabs/TabsPanelView.h"
#include "ui/UnlockableFeaturesController.h"

void GondelBattlePassLobbyPanelView::Created() {
    BattlePassLobbyPanelView::Created();
    SubscribeToUnlocks();
}

void GondelBattlePassLobbyPanelView::Init() {
    // Subscribed before the base runs, so an unlock that completes during its Init is already
    // heard.
    SubscribeToUnlocks();
    BattlePassLobbyPanelView::Init();
}

void GondelBattlePassLobbyPanelView::SubscribeToUnlocks() {
    // The journey's controller is made at login, which may come after the
    // Lobby is built; making it here would hand half-made journey answers
    // to the other lobby views. Every refresh of the panel tries again (an
    // owner's second subscription changes nothing).
    UnlockableFeaturesController* unlocks = UnlockableFeaturesController::Existing();
    if (unlocks == nullptr)
        return;
    unlocks->OnUnlockComplete.Add(this, &GondelBattlePassLobbyPanelView::CheckStartUnlockFlow);
}

void GondelBattlePassLobbyPanelView::Destroyed() {
    BattlePassLobbyPanelView::Destroyed();
    // Looks up the existing controller only, so that tearing the panel down never creates one.
    if (UnlockableFeaturesController* unlocks = UnlockableFeaturesController::Existing())
        unlocks->OnUnlockComplete.Remove(this,
                                         &GondelBattlePassLobbyPanelView::CheckStartUnlockFlow);
}

void GondelBattlePassLobbyPanelView::CheckStartUnlockFlow(std::string unlockedFeatureName) {
    // The event reports unlocks of all features by name; the others are not this panel's concern.
    if (unlockedFeatureName == FEATURE_NAME)
        StartInitView();
}

bool GondelBattlePassLobbyPanelView::ShouldShowFtueFromInit() {
    // The journey is asked only when the panel's own rule holds: most
    // refreshes need no answer from it.
    if (!BattlePassLobbyPanelView::ShouldShowFtueFromInit())
        return false;
    UnlockableFeaturesController* unlocks = UnlockableFeaturesController::Existing();
    // The order matters: the journey is asked about the feature only after it is known to exist
    // and to be initialized. Until then the answer is no, and a later refresh can ask again.
    return unlocks != nullptr && unlocks->IsInitialized() &&
           unlocks->FeatureUnlockFlowYetToOccur(FEATURE_NAME);
}

void GondelBattlePassLobbyPanelView::OnLobbyFtueOpen() {
    // Paired with EnableSwipe in OnLobbyFtueEnded; without that call the tabs would stay locked
    // after the tutorial.
    if (TabsPanelView* tabs = TabsPanelView::Instance())
        tabs->DisableSwipe();
    BattlePassLobbyPanelView::OnLobbyFtueOpen();
}

void GondelBattlePassLobbyPanelView::OnLobbyFtueEnded() {
    if (TabsPanelView* tabs = TabsPanelView::Instance())
        tabs->EnableSwipe();
    BattlePassLobbyPanelView::OnLobbyFtueEnded();
}

bool GondelBattlePassLobbyPanelView::ShouldShow() {
    return BattlePassModel::Instance().HasActivePlan();
}

void GondelBattlePassLobbyPanelView::HideFeature() {
    GameObject().SetActive(false);
}

void GondelBattlePassLobbyPanelView::PlayPanelAnimationAfterComet() {
    engine::Forget(Run(&GondelBattlePassLobbyPanelView::AnimationAfterCometBody, this),
                   "GondelBattlePassLobbyPanelView.PlayPanelAnimationAfterComet");
}

engine::Task<void> GondelBattlePassLobbyPanelView::AnimationAfterCometBody() {
    GondelManager* root = GondelManager::Instance();
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    // The stored end-game data is the trigger: without it there is no new result to animate.
    // Leaving here keeps the data, so a call made before the model is initialized does not use it
    // up.
    if (root == nullptr || controller == nullptr || !BattlePassModel::Instance().IsInitialized() ||
        !root->GetBattlePassEndGameData())
        co_return;
    // Cleared before the wait, so a second call while the request is still running finds no data
    // and does not play the animation twice.
    root->ResetBattlePassEndGameData();
    auto progress = controller->SendBattlePassGetUserPlanProgressCommand();
    // The animation has to wait for the request to end, so that it does not start ahead of the
    // progress asked for.
    co_await progress;
    PlayPanelStartAnimation();
}

void GondelBattlePassLobbyPanelView::GondelInitSecondPhaseAnimation() {
    InitSecondPhaseAnimation();
}
