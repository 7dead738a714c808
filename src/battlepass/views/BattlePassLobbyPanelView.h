#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battlepass/content/KeyValuePairsSerializedDictionary.h"
#include "battlepass/views/BattlePassLobbyPanelState.h"
#include "battlepass/views/BattlePassLobbyPanelVisualState.h"
#include "engine/anim/ClipInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"
#include "platform/audio/QuarloHapticPreset.h"

namespace engine {
class Animator;
class AudioClip;
class GameObject;
}  // namespace engine
class BattlePassLobbyLoadingView;
class BattlePassLobbyPanelFTUE;
class BattlePassLobbyPanelSkinView;
class BattlePassModel;
class BattlePassTimerPanelView;
class BattlePassVaultView;
class LobbyBattlePassProgressBarWithLevelView;

// The battle pass's panel in the lobby: the plan's skin and title, the
// progress bar with the stage number, the vault, the time left, a badge
// while prizes wait to be collected, a loading state with a time-out and a
// retry, the panel's own tutorial highlight, and the animations that replay
// the progress gained since the panel was last seen. A tap refreshes the
// progress and opens the pass popup (one tap served at a time); the activate
// button offers the premium pass.
//
// Never used alone: the game's lobby and the platform's level-gated lobby
// derive their panels from it and override its virtual operations (every
// handler it subscribes, but the pass-ended one, is one of them). It
// refreshes itself (Init) on every model refresh, popup close and purchase.
// Its waits and animations are its own tasks: a panel destroyed meanwhile
// (the lobby is rebuilt after every match) is never touched again.
// Main thread only.
class BattlePassLobbyPanelView : public engine::Component {
public:
    BattlePassLobbyPanelView();

    // Template fields.
    engine::Ref<BattlePassLobbyLoadingView> _loadingView;
    engine::Ref<engine::Animator> _animator;
    engine::ClipInfo _exitAnimationClip;
    engine::Ref<engine::GameObject> _holder;
    engine::Ref<BattlePassLobbyPanelFTUE> _lobbyPanelFTUE;
    bool _triggerFTUEIndependently = false;
    engine::Ref<engine::GameObject> _notificationIcon;
    engine::Ref<LobbyBattlePassProgressBarWithLevelView> _progressBarWithLevelView;
    engine::Ref<BattlePassLobbyPanelSkinView> _skinView;
    KeyValuePairsSerializedDictionary<BattlePassLobbyPanelVisualState, std::string>
        _stateToAnimationsMap;
    engine::Ref<BattlePassTimerPanelView> _timer;
    std::shared_ptr<engine::AudioClip> _transitionToClaimStateSound;
    engine::Ref<BattlePassVaultView> _vaultView;
    QuarloHapticPreset hapticPreset;

    // Hides the content while the model is not initialised or while the
    // panel's tutorial is due and it may start it by itself; otherwise
    // StartInitView.
    virtual void Init();
    // The tap: nothing while a tap is served or the panel is not
    // interactable; otherwise the progress is fetched, the tutorial
    // highlight closed, the haptic played, the pass popup opened at the end
    // of the queue, and the panel refreshed.
    virtual engine::Task<void> OpenBattlePassActionTask();
    virtual bool ShouldShowFtueFromInit();
    // Nothing before the model is initialised; then interactable, shown,
    // the loading wait ended without failing, and the children filled.
    virtual void StartInitView();
    // The start animation when the goods hold a crown good ("PP").
    virtual void StartAnimationFromEvent(const QuarloGoodsList& goods);
    // Empty here; the derived panels switch the lobby's tab swiping.
    virtual void OnLobbyFtueOpen() {}
    virtual void OnLobbyFtueEnded() {}
    // The vault's coins (an amount of coins, not of fills).
    virtual void AnimateVaultFill(int64_t newBulk);
    // Skin, state and its trigger, vault, timer, bar (a frame later), badge
    // and tutorial check, in this order.
    virtual void InitChildren();
    virtual void CheckForFTUE();
    // The badge shows while prizes wait to be collected.
    virtual void InitNotificationIcon();
    virtual void InitLeftArea();
    virtual void InitTimer();
    // The first trigger mapped to the state; none leaves the animator.
    virtual void TriggerAnimation(BattlePassLobbyPanelVisualState state);
    // The loading wait, while the model is not initialised.
    virtual void InitLoading();
    virtual void OnLoadingFailed();
    virtual void OnLoadingReload();
    // A completed segment of the bar's animation (iteration from 0, over
    // iterationTotal stages or vault fills).
    virtual void OnLevelUp(int32_t iteration, int64_t iterationTotal);
    virtual void HandleInCompletedFirstTimeRewardsState();

    // The state for the popup's old stage plus iteration; sets the visual
    // state of the same number, and for a completed look also the bar's
    // vault look.
    BattlePassLobbyPanelState GetViewState(int64_t iteration);
    // Animates the bar (and through its callbacks the vault) from the
    // lobby's stored values to the current progress, which it then stores;
    // nothing when they are equal.
    engine::Task<void> AnimateStartPanelAnimation();
    void PlayPanelStartAnimation();
    // When the vault started since the lobby last showed a regular stage:
    // the stored values move to the vault's start, then the start animation.
    void InitSecondPhaseAnimation();
    // The template's buttons.
    void OpenBattlePassAction();
    void OnActivateButtonClicked();
    // The pass-ended flow completed: not interactable, the exit trigger,
    // hidden once the exit clip has played.
    void OnEndedFlowCompleted();

    BattlePassLobbyPanelState CurrentState() const { return _currentState; }
    BattlePassLobbyPanelVisualState CurrentVisualState() const { return _currentVisualState; }
    bool IsInteractable() const { return _isInteractable; }
    bool IsFetchingData() const { return _fetchingData; }
    bool IsFTUEOverlayOpen() const { return _isFTUEOverlayOpen; }

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

    bool ShouldShowFTUE() const;

    BattlePassLobbyPanelState _currentState = BattlePassLobbyPanelState::SimpleProgression;
    BattlePassLobbyPanelVisualState _currentVisualState =
        BattlePassLobbyPanelVisualState::SimpleProgression;
    bool _fetchingData = false;
    bool _isFTUEOverlayOpen = false;
    bool _isInteractable = false;
    engine::CancellationTokenSource _loadingCancellationTokenSource;
    BattlePassModel* _model = nullptr;

private:
    engine::Task<void> InitProgressBarView();
    engine::Task<void> AnimateStartBody();
    engine::Task<void> OpenBattlePassBody();
    engine::Task<void> ExitBody();
};
