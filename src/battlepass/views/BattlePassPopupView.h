#pragma once

#include <cstdint>

#include "battlepass/IBattlePassPopupView.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
}
class BattlePassFTUEController;
class BattlePassModel;
class BattlePassPopupProgressBarWithLevelView;
class BattlePassVaultStateView;
class BattlesPassStagesGenerator;
class ScrollBarPositionSnap;

// The pass's main screen: the stage list, the level bar, the vault tile,
// the timer, the purchase button and the skin. Given the model by the
// controller once shown (SetModel), it initialises every pass view under it
// and plays what changed since the player last saw the pass: the level bar
// advance, the stage bars that filled while the list scrolls from the last
// seen stage to the current one, and the vault reveal; or, when the pass
// tutorial is due, the tutorial start instead. Then it has the controller
// store the shown values, so the next opening animates from there. A premium
// purchase shown meanwhile plays the opening again over rebuilt tiles.
//
// The opening and the tutorial start are tasks of the popup: once the
// controller no longer holds this popup (it was closed, or another popup
// removed it) no further step runs, and the close has already stored the
// values. Main thread only.
class BattlePassPopupView : public engine::Component, public IBattlePassPopupView {
public:
    // Template fields.
    engine::Ref<BattlePassFTUEController> _battlePassFtueController;
    engine::Ref<engine::GameObject> _blockInteractionGO;
    double _delayBeforeAnimating = 0.5;              // seconds
    double _delayBeforeAnimatingBarWithLevel = 0.3;  // seconds
    double _delayBeforeAnimatingFTUE = 0.5;          // seconds
    engine::Ref<BattlePassPopupProgressBarWithLevelView> _progressBarWithLevelView;
    engine::Ref<ScrollBarPositionSnap> _scrollBarPositionSnap;
    float _stageProgressBarFillDelay = 0.4f;  // seconds per stage
    engine::Ref<BattlesPassStagesGenerator> _stagesController;
    float _stageScrollDurationFTUE = 1;  // seconds
    engine::Ref<BattlePassVaultStateView> _vaultStageView;

    // Takes the model and, with an active plan, starts the popup's opening
    // (not awaited): the pass views' Init, then the tutorial start or the
    // opening sequence, then the stored old values. Without an active plan
    // nothing else happens.
    void SetModel() override;
    virtual void ShowUnlockedPopup() {}
    virtual void ShowFTUE() {}

    // Bound to the close button: the controller closes the popup, storing
    // the old values and raising the popup-closed event.
    void CloseButtonPressed();
    // The purchase-success screen was left: the opening again (not awaited).
    void OnPurchaseSuccess();

    // The opening sequence; ends early once the popup is no longer shown.
    engine::Task<void> RefreshView();
    // The tutorial start: the list from its end back to stage 1, then the
    // tutorial's flow.
    engine::Task<void> StartFlowFTUE();
    // The regular stages are done and the vault starts since the last visit.
    bool ShouldShowVault() const;
    // The current stage row's lines, animated, with the weak haptic.
    void ShowCurrentStageLines();

    // Whether the controller still holds this popup as the shown pass popup.
    bool IsShown() const;

protected:
    void Disabled() override;
    void Destroyed() override;

private:
    engine::Task<void> SetModelBody();
    engine::Task<void> RefreshViewBody();
    engine::Task<void> StartFlowFTUEBody();
    engine::Task<void> UpdateViewPostPurchase();
    engine::Task<void> SetInitialPosition();
    engine::Task<void> ShowStageLines();
    engine::Task<void> ShowProgressBarAdvance();
    engine::Task<void> ShowProgressWithScroll();
    engine::Task<void> HideOldStageLines();
    engine::Task<void> SlideToPositionWithProgress(int64_t completedStages);
    void InitChildren();
    void LayOutStages();
    void SetElementsForFTUE();
    void SaveShownValues();
    void ShowNow() {}

    BattlePassModel* _model = nullptr;
};
