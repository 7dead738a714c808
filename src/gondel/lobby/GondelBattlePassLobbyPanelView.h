#pragma once

#include <string>

#include "battlepass/views/BattlePassLobbyPanelView.h"
#include "lobby/IPriorityFeature.h"

// The game's battle pass panel in the lobby, under the top bar. It ties the
// pass's panel to the player's journey (the panel starts when the unlock
// flow of "BattlePass" completes, and its tutorial waits for that flow), to
// the lobby's tab swiping (off while the tutorial highlight shows), to the
// top-centre feature slot, and to the battle-pass result of the last match
// that the game root keeps: after the reward comet the progress is fetched
// again and the panel animates to it, once per match. Main thread only.
class GondelBattlePassLobbyPanelView : public BattlePassLobbyPanelView, public IPriorityFeature {
public:
    static constexpr const char* FEATURE_NAME = "BattlePass";

    // Subscribes to the unlock flow's end, once the journey's controller
    // exists, then the base refresh.
    void Init() override;
    // A model with an active plan (a plan id, now before its end date).
    bool ShouldShow() override;
    // Deactivates the panel's object.
    void HideFeature() override;
    // The base answer, only while the unlock flow of the pass is yet to
    // occur.
    bool ShouldShowFtueFromInit() override;
    void OnLobbyFtueOpen() override;
    void OnLobbyFtueEnded() override;
    // StartInitView when the unlock flow of "BattlePass" completed.
    void CheckStartUnlockFlow(std::string unlockedFeatureName);
    // After the reward comet of a match that sent battle-pass data: the
    // record is forgotten, the progress fetched again, then the start
    // animation; otherwise nothing. Not awaited.
    void PlayPanelAnimationAfterComet();
    void GondelInitSecondPhaseAnimation();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void SubscribeToUnlocks();
    engine::Task<void> AnimationAfterCometBody();
};
