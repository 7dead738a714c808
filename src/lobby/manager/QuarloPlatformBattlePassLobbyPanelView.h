#pragma once

#include "battlepass/views/BattlePassLobbyPanelView.h"
#include "engine/tasks/Task.h"
#include "lobby/IPriorityFeature.h"

// The platform's battle pass panel for the lobby: the pass's own panel, kept
// hidden for the panel's whole life unless the battle pass is unlocked for
// the player when it starts. "BattlePass" of the unlockable features decides
// when the login names it; otherwise the player's level against the remote
// setting MinBattlePassFtueLevel (absent: never). The lobby's tab swipe is
// off while the panel's tutorial is open. As a priority feature it shows
// while the pass has an active plan. A game whose lobby holds a panel of its
// own does not use it. Main thread only.
class QuarloPlatformBattlePassLobbyPanelView : public BattlePassLobbyPanelView,
                                               public IPriorityFeature {
public:
    static constexpr const char* BATTLEPASS_REMOTE_CONFIG_KEY = "MinBattlePassFtueLevel";

    // Leaves the model's initialisation, then the base's.
    void StartInitView() override;
    // The base's answer, and only for a player the pass is unlocked for.
    bool ShouldShowFtueFromInit() override;
    // The tab swipe off (when there is a tab panel), then the base's.
    void OnLobbyFtueOpen() override;
    // The tab swipe on again (when there is a tab panel), then the base's.
    void OnLobbyFtueEnded() override;

    // The pass model has an active plan.
    bool ShouldShow() override;
    // The panel's own object inactive.
    void HideFeature() override;
    // "BattlePass" not locked when tracked, else the player's level at least
    // the remote setting (the largest 64-bit value when absent).
    virtual bool IsUserLevelValid();

    // Bound in the object template: PlayPanelAnimationAfterCometTask, not
    // awaited.
    void PlayPanelAnimationAfterComet();
    // With an initialised pass model: the player's plan progress fetched
    // again, then the base's start animation (not awaited).
    engine::Task<void> PlayPanelAnimationAfterCometTask();
    // Bound in the object template: the base's InitSecondPhaseAnimation.
    void GondelInitSecondPhaseAnimation();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    engine::Task<void> PlayPanelAnimationAfterCometBody();
};
