/*
 * Turns model events into what the lobby panel shows. Created subscribes the handlers; Init is the
 * common entry for refreshes and either hides the holder or goes on through StartInitView to
 * InitChildren, which fills the child views and triggers the look. Gained progress is replayed by
 * the bar, whose segment callback OnLevelUp moves the vault and the look along. GetViewState
 * writes _currentVisualState, which the TriggerAnimation after it reads, so their order matters.
 * _fetchingData and _isInteractable gate the tap, and _isFTUEOverlayOpen keeps an open tutorial
 * from being opened again.
 */
#include "battlepass/views/BattlePassLobbyPanelView.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassHapticsConstants.h"
#include "battlepass/views/BattlePassLobbyLoadingView.h"
#include "battlepass/views/BattlePassLobbyPanelFTUE.h"
#include "battlepass/views/BattlePassLobbyPanelSkinView.h"
#include "battlepass/views/BattlePassTimerPanelView.h"
#include "battlepass/views/BattlePassVaultView.h"
#include "battlepass/views/LobbyBattlePassProgressBarWithLevelView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "goods/QuarloGood.h"
#include "platform/contract/QuarloPopupAddMode.h"

namespace {
constexpr const char* CROWN_GOOD_CODE = "PP";
}

BattlePassLobbyPanelView::BattlePassLobbyPanelView()
    : hapticPreset(BattlePassHapticsConstants::WeakPreset) {}

void BattlePassLobbyPanelView::Created() {
    _model = &BattlePassModel::Instance();
    // Set before InitLoading at the end of this method, which hands this source's token to the
    // loading view.
    _loadingCancellationTokenSource = engine::CancellationTokenSource();
    using Self = BattlePassLobbyPanelView;
    BattlePassModel& model = *_model;
    // Removing first leaves a single subscription even if the handler is already there; a double
    // one would run Init twice per event.
    model.OnPopupClosed.Remove(this, &Self::Init);
    model.OnPopupClosed.Add(this, &Self::Init);
    model.OnPurchaseCompleted.Remove(this, &Self::Init);
    model.OnPurchaseCompleted.Add(this, &Self::Init);
    model.OnRefreshModel.Remove(this, &Self::Init);
    model.OnRefreshModel.Add(this, &Self::Init);
    model.OnGoodsAdded.Remove(this, &Self::StartAnimationFromEvent);
    model.OnGoodsAdded.Add(this, &Self::StartAnimationFromEvent);
    model.OnPassEndedFlowCompleted.Add(this, &Self::OnEndedFlowCompleted);
    if (_progressBarWithLevelView) {
        _progressBarWithLevelView->OnLevelUpWithIterationTotal.Remove(this, &Self::OnLevelUp);
        _progressBarWithLevelView->OnLevelUpWithIterationTotal.Add(this, &Self::OnLevelUp);
    }
    if (_loadingView) {
        _loadingView->OnLoadingFailed.Remove(this, &Self::OnLoadingFailed);
        _loadingView->OnLoadingFailed.Add(this, &Self::OnLoadingFailed);
        _loadingView->OnLoadingReload.Remove(this, &Self::OnLoadingReload);
        _loadingView->OnLoadingReload.Add(this, &Self::OnLoadingReload);
    }
    InitLoading();
}

void BattlePassLobbyPanelView::Start() {
    // Covers a model that was ready before the panel existed; otherwise the first Init comes from
    // one of the model's events.
    if (BattlePassModel::Instance().IsInitialized())
        Init();
}

void BattlePassLobbyPanelView::Destroyed() {
    using Self = BattlePassLobbyPanelView;
    if (_loadingView) {
        _loadingView->OnLoadingFailed.Remove(this, &Self::OnLoadingFailed);
        _loadingView->OnLoadingReload.Remove(this, &Self::OnLoadingReload);
    }
    if (_progressBarWithLevelView)
        _progressBarWithLevelView->OnLevelUpWithIterationTotal.Remove(this, &Self::OnLevelUp);
    // Fetched again, so the removals below do not depend on Created having set the pointer.
    _model = &BattlePassModel::Instance();
    _model->OnGoodsAdded.Remove(this, &Self::StartAnimationFromEvent);
    _model->OnPassEndedFlowCompleted.Remove(this, &Self::OnEndedFlowCompleted);
    _model->OnPurchaseCompleted.Remove(this, &Self::Init);
    _model->OnPopupClosed.Remove(this, &Self::Init);
    _model->OnRefreshModel.Remove(this, &Self::Init);
}

void BattlePassLobbyPanelView::Init() {
    // While the tutorial is due and _triggerFTUEIndependently is set, Init stops here and does not
    // reach CheckForFTUE. A direct call to StartInitView passes this test and opens the tutorial;
    // after that _isFTUEOverlayOpen makes the condition false and later refreshes go through.
    if (!BattlePassModel::Instance().IsInitialized() || ShouldShowFtueFromInit()) {
        if (_holder)
            _holder->SetActive(false);
        return;
    }
    StartInitView();
}

void BattlePassLobbyPanelView::StartInitView() {
    if (_model == nullptr || !_model->IsInitialized())
        return;
    _isInteractable = true;
    if (_holder)
        _holder->SetActive(true);
    _loadingCancellationTokenSource.Cancel();
    InitChildren();
}

void BattlePassLobbyPanelView::InitChildren() {
    if (_skinView)
        _skinView->TrySetSkin();
    // Has to come before the trigger, because GetViewState also sets _currentVisualState. Offset 0
    // means the old stage itself, before a replayed segment is counted.
    _currentState = GetViewState(0);
    TriggerAnimation(_currentVisualState);
    InitLeftArea();
    InitTimer();
    engine::Forget(Run(&BattlePassLobbyPanelView::InitProgressBarView, this),
                   "BattlePassLobbyPanelView.InitProgressBarView");
    InitNotificationIcon();
    CheckForFTUE();
}

engine::Task<void> BattlePassLobbyPanelView::InitProgressBarView() {
    auto frame = engine::NextFrame();
    co_await frame;
    // Tested after the wait, since the bar may have gone during that frame.
    if (!_progressBarWithLevelView)
        co_return;
    auto init = _progressBarWithLevelView->Init();
    co_await init;
}

void BattlePassLobbyPanelView::InitLeftArea() {
    if (_vaultView)
        engine::Forget(_vaultView->Init(), "BattlePassLobbyPanelView.InitLeftArea");
}

void BattlePassLobbyPanelView::InitTimer() {
    if (!_timer)
        return;
    _timer->GameObject().SetActive(true);
    engine::Forget(_timer->Init(), "BattlePassLobbyPanelView.InitTimer");
}

void BattlePassLobbyPanelView::InitNotificationIcon() {
    if (_notificationIcon)
        _notificationIcon->SetActive(BattlePassModel::Instance().UncollectedSteps > 0);
}

// Not a plain getter: it stores the visual state and may start the bar's vault look. Outside the
// vault iteration plays no part: 2 uncollected steps give InCompletedNoFirstTimeRewards, 0 give
// SimpleProgression. InCompletedFirstTimeRewards is not returned from here; its look is triggered
// by HandleInCompletedFirstTimeRewardsState.
BattlePassLobbyPanelState BattlePassLobbyPanelView::GetViewState(int64_t iteration) {
    const BattlePassModel& model = BattlePassModel::Instance();
    BattlePassLobbyPanelState state;
    if (!model.VaultStagesInProgress()) {
        state = model.UncollectedSteps >= 1
                    ? BattlePassLobbyPanelState::InCompletedNoFirstTimeRewards
                    : BattlePassLobbyPanelState::SimpleProgression;
    } else if (model.IsOldStageIsVault(iteration)) {
        state = BattlePassLobbyPanelState::SimpleProgression;
    } else {
        state = model.IsVaultLocked() ? BattlePassLobbyPanelState::CompletedFreemium
                                      : BattlePassLobbyPanelState::CompletedPremium;
        if (_progressBarWithLevelView)
            _progressBarWithLevelView->DoVaultStartAnimation();
    }
    // The cast relies on both enums giving the same numbers to the same names from 0 to 4, so
    // CompletedFreemium (1) becomes the visual CompletedFreemium (1). Renumbering one enum means
    // renumbering the other.
    _currentVisualState = static_cast<BattlePassLobbyPanelVisualState>(state);
    return state;
}

void BattlePassLobbyPanelView::TriggerAnimation(BattlePassLobbyPanelVisualState state) {
    const std::string* trigger = _stateToAnimationsMap.First(state);
    if (trigger != nullptr && _animator)
        _animator->SetTrigger(*trigger);
}

engine::Task<void> BattlePassLobbyPanelView::AnimateStartPanelAnimation() {
    return Run(&BattlePassLobbyPanelView::AnimateStartBody, this);
}

engine::Task<void> BattlePassLobbyPanelView::AnimateStartBody() {
    // Makes repeated calls harmless: once the lobby's stored values are up to date there is
    // nothing to replay.
    if (_model == nullptr || _model->IsLobbyPrefsUpdated())
        co_return;
    // Only the state is recomputed here; the triggers follow from OnLevelUp as the bar completes
    // its segments.
    _currentState = GetViewState(0);
    if (!_progressBarWithLevelView)
        co_return;
    auto animation = _progressBarWithLevelView->AnimateProgressAndLevelView();
    co_await animation;
}

void BattlePassLobbyPanelView::PlayPanelStartAnimation() {
    engine::Forget(AnimateStartPanelAnimation(), "BattlePassLobbyPanelView.AnimateStartPanel");
}

void BattlePassLobbyPanelView::InitSecondPhaseAnimation() {
    BattlePassModel& model = BattlePassModel::Instance();
    if (!model.LobbyShouldTransitionFromRegularToVaultStages())
        return;
    // The stored values have to move first, because the replay takes its starting point from them.
    model.UpdateOldLobbyPrefsToStartOfVault();
    PlayPanelStartAnimation();
}

void BattlePassLobbyPanelView::StartAnimationFromEvent(const QuarloGoodsList& goods) {
    for (const auto& good : goods.Goods) {
        // Null entries are skipped, and the return after the first match gives one replay even
        // when the list holds several crown goods.
        if (good && good->TypeCode() == CROWN_GOOD_CODE) {
            PlayPanelStartAnimation();
            return;
        }
    }
}

void BattlePassLobbyPanelView::OnLevelUp(int32_t iteration, int64_t iterationTotal) {
    BattlePassModel& model = BattlePassModel::Instance();
    InitNotificationIcon();
    // The first segment alone plays the claim sound and may switch to the claim look. With an old
    // lobby stage of 3 and CurrentStage 3, 3 < 4 holds, so during the regular stages the method
    // ends here and leaves the vault alone.
    if (iteration == 0) {
        if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
            controller->TryPlayClip(_transitionToClaimStateSound, false);
        if (model.GetLobbyOldStage(false) < model.CurrentStage + 1 &&
            model.RegularStagesInProgress()) {
            HandleInCompletedFirstTimeRewardsState();
            return;
        }
    }
    if (!model.VaultStagesInProgress())
        return;
    if (!model.LobbyShouldTransitionFromRegularToVaultStages())
        AnimateVaultFill((model.VaultCompletedBulkCount + iteration - iterationTotal) *
                         model.CoinsPrizePerVaultBulk);
    // Stops the level-up look once the replay has reached the current count: with OldVaultBulk 2
    // and 5 completed fills, iterations 0 to 2 trigger it and iteration 3 does not.
    if (model.OldVaultBulk + iteration != model.VaultCompletedBulkCount) {
        TriggerAnimation(BattlePassLobbyPanelVisualState::LevelUp);
        // Called for its effect on _currentVisualState, which the next line triggers; the 1 counts
        // the segment that has just completed.
        GetViewState(iteration + 1);
        TriggerAnimation(_currentVisualState);
    }
}

void BattlePassLobbyPanelView::HandleInCompletedFirstTimeRewardsState() {
    const std::string* simple =
        _stateToAnimationsMap.First(BattlePassLobbyPanelVisualState::SimpleProgression);
    // Without an entry for SimpleProgression the claim look is not triggered either.
    if (simple == nullptr)
        return;
    // Clears a simple-progression trigger that may still be pending, for example from
    // InitChildren, so that it does not compete with the claim look set next.
    if (_animator)
        _animator->ResetTrigger(*simple);
    TriggerAnimation(BattlePassLobbyPanelVisualState::InCompletedFirstTimeRewards);
}

void BattlePassLobbyPanelView::AnimateVaultFill(int64_t newBulk) {
    if (_vaultView)
        _vaultView->SetCoinsAmount(newBulk);
}

bool BattlePassLobbyPanelView::ShouldShowFTUE() const {
    return BattlePassModel::Instance().ShouldShowFTUEThisSession && !_isFTUEOverlayOpen;
}

void BattlePassLobbyPanelView::CheckForFTUE() {
    if (!ShouldShowFTUE())
        return;
    // Set before the hook and the clip, so an Init caused by them neither opens the tutorial twice
    // nor hides the panel. The next served tap clears it.
    _isFTUEOverlayOpen = true;
    OnLobbyFtueOpen();
    if (_lobbyPanelFTUE)
        _lobbyPanelFTUE->ShowOpenAnimation();
}

bool BattlePassLobbyPanelView::ShouldShowFtueFromInit() {
    return ShouldShowFTUE() && _triggerFTUEIndependently;
}

void BattlePassLobbyPanelView::OpenBattlePassAction() {
    // The button needs a void method, so the task is started and forgotten; going through the
    // virtual task lets a derived panel replace what the tap does.
    engine::Forget(OpenBattlePassActionTask(), "BattlePassLobbyPanelView.OpenBattlePassAction");
}

engine::Task<void> BattlePassLobbyPanelView::OpenBattlePassActionTask() {
    return Run(&BattlePassLobbyPanelView::OpenBattlePassBody, this);
}

engine::Task<void> BattlePassLobbyPanelView::OpenBattlePassBody() {
    if (_fetchingData || !_isInteractable)
        co_return;
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller == nullptr)
        co_return;
    // Set before the first wait, so a second tap during the fetch or while the popup task runs
    // returns at the guard above.
    _fetchingData = true;
    auto progress = controller->SendBattlePassGetUserPlanProgressCommand();
    co_await progress;
    if (_isFTUEOverlayOpen) {
        _isFTUEOverlayOpen = false;
        OnLobbyFtueEnded();
        if (_lobbyPanelFTUE)
            _lobbyPanelFTUE->CloseFTUEView();
    }
    controller->TryPlayHaptic(hapticPreset);
    auto popup = controller->OpenBattlePassPopup(QuarloPopupAddMode::AddToQueueEnd);
    co_await popup;
    // Refreshes the panel with what changed in the popup while the tap is still marked as served;
    // taps are accepted again only afterwards.
    Init();
    _fetchingData = false;
}

void BattlePassLobbyPanelView::OnActivateButtonClicked() {
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller == nullptr)
        return;
    // The popup is not awaited, so the haptic below does not wait for it to close.
    engine::Forget(
        controller->OpenPassActivatePopup(QuarloPopupAddMode::ShowImmediatelyOverCurrent),
        "BattlePassLobbyPanelView.OnActivateButtonClicked");
    controller->TryPlayHaptic(hapticPreset);
}

void BattlePassLobbyPanelView::OnEndedFlowCompleted() {
    engine::Forget(Run(&BattlePassLobbyPanelView::ExitBody, this),
                   "BattlePassLobbyPanelView.OnEndedFlowCompleted");
}

engine::Task<void> BattlePassLobbyPanelView::ExitBody() {
    // Set before the wait, so a tap during the exit clip is refused.
    _isInteractable = false;
    // A further pass-ended event then cannot start the exit a second time.
    BattlePassModel::Instance().OnPassEndedFlowCompleted.Remove(
        this, &BattlePassLobbyPanelView::OnEndedFlowCompleted);
    TriggerAnimation(BattlePassLobbyPanelVisualState::Exit);
    auto wait = engine::Delay(engine::Seconds(_exitAnimationClip.length));
    co_await wait;
    if (_holder)
        _holder->SetActive(false);
}

void BattlePassLobbyPanelView::InitLoading() {
    if (BattlePassModel::Instance().IsInitialized() || !_loadingView)
        return;
    // StartInitView cancels this token's source, which ends the loading wait once the model is
    // ready.
    _loadingView->InitLoading(_loadingCancellationTokenSource.Token());
}

void BattlePassLobbyPanelView::OnLoadingFailed() {
    TriggerAnimation(BattlePassLobbyPanelVisualState::LoadingFailed);
}

void BattlePassLobbyPanelView::OnLoadingReload() {
    // Only the look changes here; this handler does not start the new load itself.
    TriggerAnimation(BattlePassLobbyPanelVisualState::Reload);
}
