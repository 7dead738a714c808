/*
 * Runs the popup's opening as a chain of awaited steps. SetModel takes the model, subscribes to
 * the purchase event and starts SetModelBody, which initialises the child views and then plays the
 * tutorial start or RefreshView. The steps compare the model's old values with its current ones,
 * so the values are stored only after the chain has ended. The popup can be closed during a wait,
 * so the chain tests IsShown between steps and stops once the controller holds another popup or
 * none. Leaving the purchase screen replays RefreshView through UpdateViewPostPurchase.
 */
#include "battlepass/views/BattlePassPopupView.h"

#include <algorithm>
#include <vector>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/model/IModelReceiver.h"
#include "battlepass/views/BattlePassFTUEController.h"
#include "battlepass/views/BattlePassHapticsConstants.h"
#include "battlepass/views/BattlePassPopupProgressBarWithLevelView.h"
#include "battlepass/views/BattlePassStageView.h"
#include "battlepass/views/BattlePassVaultStateView.h"
#include "battlepass/views/BattlesPassStagesGenerator.h"
#include "battlepass/views/ScrollBarPositionSnap.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/LayoutRebuilder.h"
#include "platform/contract/IQuarloPopupRef.h"

namespace {

using PassModelReceiver = battlepass::IModelReceiver<BattlePassModel>;

engine::Task<void> WaitSeconds(double seconds) {
    auto wait = engine::Delay(engine::Seconds(seconds));
    co_await wait;
}

}  // namespace

void BattlePassPopupView::SetModel() {
    _model = &BattlePassModel::Instance();
    if (!_model->HasActivePlan())
        return;
    // Removing first keeps a single subscription when SetModel runs again; with two, one purchase
    // would start the opening twice.
    _model->PostPurchasePopupClose.Remove(this, &BattlePassPopupView::OnPurchaseSuccess);
    _model->PostPurchasePopupClose.Add(this, &BattlePassPopupView::OnPurchaseSuccess);
    engine::Forget(Run(&BattlePassPopupView::SetModelBody, this), "BattlePassPopupView.SetModel");
}

engine::Task<void> BattlePassPopupView::SetModelBody() {
    InitChildren();
    if (_model->ShouldShowFTUEThisSession) {
        if (_vaultStageView)
            _vaultStageView->Initialize();
        auto tutorial = StartFlowFTUE();
        co_await tutorial;
    } else {
        auto opening = RefreshView();
        co_await opening;
    }
    // Must follow the opening: its steps read OldStage, OldStageProgress and OldProgress to decide
    // what to animate.
    SaveShownValues();
}

// Finds the views by interface, so a new view under the popup joins in by implementing
// IInitOnRequest. The tasks are not awaited: whatever an Init does after its first suspension may
// still be running when the opening starts.
void BattlePassPopupView::InitChildren() {
    // The stage list builds its rows synchronously, so every row exists
    // before the opening starts.
    for (IInitOnRequest* view :
         GameObject().GetComponentsInChildren<IInitOnRequest>(engine::IncludeInactive::Yes))
        engine::Forget(view->Init(), "BattlePassPopupView.InitChildren");
}

void BattlePassPopupView::SaveShownValues() {
    // A popup closed meanwhile had its values stored by the close.
    if (!IsShown())
        return;
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->UpdateModelAndSaveToStoredSettings();
}

bool BattlePassPopupView::IsShown() const {
    const QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    // The null handle has to be ruled out here: if no parent carried an IQuarloPopupRef either,
    // the comparison below would match null with null and report a popup as shown.
    if (controller == nullptr || controller->BattlePassPopupRef() == nullptr)
        return false;
    // Compared, never dereferenced: the handle may name a popup that is gone.
    return controller->BattlePassPopupRef() ==
           GameObject().GetComponentInParent<IQuarloPopupRef>(engine::IncludeInactive::Yes);
}

void BattlePassPopupView::CloseButtonPressed() {
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->CloseBattlePassPopup(true);
}

void BattlePassPopupView::OnPurchaseSuccess() {
    engine::Forget(Run(&BattlePassPopupView::UpdateViewPostPurchase, this),
                   "BattlePassPopupView.UpdateViewPostPurchase");
}

engine::Task<void> BattlePassPopupView::UpdateViewPostPurchase() {
    if (_stagesController)
        _stagesController->UpdateTilesInNextOnEnable();
    if (_vaultStageView)
        _vaultStageView->CallInitOnNextEnable();
    // Replays only the opening. InitChildren is not called again, so the views' Init does not run
    // a second time from here.
    auto opening = RefreshView();
    co_await opening;
    SaveShownValues();
}

// --- the opening sequence ------------------------------------------------------------

engine::Task<void> BattlePassPopupView::RefreshView() {
    return Run(&BattlePassPopupView::RefreshViewBody, this);
}

// The order matters: the list is first placed at the old stage, then that stage's lines show, then
// the level bar advances, and last the list scrolls on to the current stage. Each step is awaited,
// so no two of them start together.
engine::Task<void> BattlePassPopupView::RefreshViewBody() {
    if (_vaultStageView)
        _vaultStageView->Initialize();
    // Decided before the first wait, so the bar is already asked for the vault look while the list
    // is being positioned.
    if (ShouldShowVault() && _progressBarWithLevelView)
        _progressBarWithLevelView->ShowVaultStartAnimation();
    if (_blockInteractionGO)
        _blockInteractionGO->SetActive(true);
    auto position = SetInitialPosition();
    co_await position;
    if (!IsShown())
        co_return;
    auto lines = ShowStageLines();
    co_await lines;
    if (!IsShown())
        co_return;
    auto advance = ShowProgressBarAdvance();
    co_await advance;
    if (!IsShown())
        co_return;
    auto scroll = ShowProgressWithScroll();
    co_await scroll;
    if (!IsShown())
        co_return;
    // Switched off before the vault reveal, so the reveal runs without the blocking object.
    if (_blockInteractionGO)
        _blockInteractionGO->SetActive(false);
    if (_vaultStageView) {
        auto reveal = _vaultStageView->TryRevealVault();
        co_await reveal;
    }
}

engine::Task<void> BattlePassPopupView::SetInitialPosition() {
    // The lambda takes self as a parameter and captures nothing. A coroutine keeps its parameters
    // in its own frame, while captures stay in the closure object, which may be gone when the body
    // resumes.
    return Run(
        [](BattlePassPopupView* self) -> engine::Task<void> {
            auto frame = engine::NextFrame();
            co_await frame;
            if (!self->_scrollBarPositionSnap)
                co_return;
            // Has to come before the snap, which would otherwise measure a list whose rows are not
            // laid out.
            self->LayOutStages();
            // Stages count from 1 and list elements from 0, so an OldStage of 4 snaps to element
            // 3. The duration is 0, and the snap is not awaited.
            engine::Forget(self->_scrollBarPositionSnap->SnapToElement(self->_model->OldStage - 1,
                                                                       0, false, true, true),
                           "BattlePassPopupView.SetInitialPosition");
        },
        this);
}

void BattlePassPopupView::LayOutStages() {
    // The rows made with the popup may not be laid out yet this frame, and
    // a snap measures the list's content.
    if (_scrollBarPositionSnap && _scrollBarPositionSnap->scrollRectContent)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            *_scrollBarPositionSnap->scrollRectContent);
}

engine::Task<void> BattlePassPopupView::ShowStageLines() {
    // Without an old stage row a finished task is returned, so the opening goes straight on to the
    // level bar.
    if (!_stagesController || _stagesController->GetOldStage() == nullptr)
        return engine::CompletedTask();
    return _stagesController->GetOldStage()->ShowCurrentStageAnim(true);
}

engine::Task<void> BattlePassPopupView::ShowProgressBarAdvance() {
    return Run(
        [](BattlePassPopupView* self) -> engine::Task<void> {
            const BattlePassModel& model = *self->_model;
            if (!self->_progressBarWithLevelView)
                co_return;
            // Either a stage was gained or points were added within the same one. Going from stage
            // 2 with 30 points to stage 3 with 10 still animates, because the stage test succeeds
            // although the points dropped.
            if (model.OldStage < model.CurrentStage ||
                model.OldStageProgress < model.CurrentStageProgress) {
                auto wait = WaitSeconds(self->_delayBeforeAnimatingBarWithLevel);
                co_await wait;
                // Both are tested again because the popup may have closed, or the bar may have
                // gone, during the delay.
                if (!self->IsShown() || !self->_progressBarWithLevelView)
                    co_return;
                auto animate = self->_progressBarWithLevelView->AnimateProgressAndLevelView();
                co_await animate;
                co_return;
            }
            // Nothing was gained, so the bar is drawn at once. It shows the stage being filled,
            // which is one above the completed count: a CurrentStage of 2 shows 3.
            self->_progressBarWithLevelView->SetViewImmediately(model.CurrentStage + 1,
                                                                model.CurrentStageProgress,
                                                                model.GetCurrentStageThreshold());
            if (model.VaultStagesInProgress())
                self->_progressBarWithLevelView->DoVaultStartAnimation();
        },
        this);
}

engine::Task<void> BattlePassPopupView::ShowProgressWithScroll() {
    return Run(
        [](BattlePassPopupView* self) -> engine::Task<void> {
            // The number of stages gained since the last visit: OldStage 3 and CurrentStage 5 give
            // 2. Points gained inside one stage give 0, and the list then stays where it is.
            const int64_t completed = self->_model->CurrentStage - self->_model->OldStage;
            if (completed < 1 || !self->_stagesController || !self->_scrollBarPositionSnap)
                co_return;
            auto wait = WaitSeconds(self->_delayBeforeAnimating);
            co_await wait;
            if (!self->IsShown())
                co_return;
            // The old row's lines leave before the list moves, and the current row's lines come in
            // only after the slide has ended.
            auto hide = self->HideOldStageLines();
            co_await hide;
            if (!self->IsShown())
                co_return;
            auto slide = self->SlideToPositionWithProgress(completed);
            co_await slide;
            if (!self->IsShown())
                co_return;
            self->ShowCurrentStageLines();
        },
        this);
}

engine::Task<void> BattlePassPopupView::HideOldStageLines() {
    if (!_stagesController || _stagesController->GetOldStage() == nullptr)
        return engine::CompletedTask();
    return _stagesController->GetOldStage()->ShowExitCurrentStageAnim();
}

engine::Task<void> BattlePassPopupView::SlideToPositionWithProgress(int64_t completedStages) {
    return Run(
        [](BattlePassPopupView* self, int64_t stages) -> engine::Task<void> {
            // The scroll lasts as long as the fills it follows: 2 stages at 0.4 seconds each give
            // 0.8 seconds.
            const float fill = self->_stageProgressBarFillDelay;
            const float total = fill * static_cast<float>(stages);
            // Not awaited, so the stage bars fill while the list moves. They get a head start of
            // _delayBeforeAnimating, because the scroll begins only after the wait below.
            engine::Forget(self->_stagesController->ShowProgressAnimation(fill),
                           "BattlesPassStagesGenerator.ShowProgressAnimation");
            auto wait = WaitSeconds(self->_delayBeforeAnimating);
            co_await wait;
            if (!self->IsShown() || !self->_scrollBarPositionSnap)
                co_return;
            auto snap = self->_scrollBarPositionSnap->SnapToElement(self->_model->CurrentStage - 1,
                                                                    total, true, false, false);
            co_await snap;
        },
        this, completedStages);
}

void BattlePassPopupView::ShowCurrentStageLines() {
    if (_stagesController) {
        if (BattlePassStageView* current = _stagesController->GetCurrentStage())
            engine::Forget(current->ShowCurrentStageAnim(false),
                           "BattlePassStageView.ShowCurrentStageAnim");
    }
    // Outside the row test, so the haptic is tried even when there is no current row.
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->TryPlayHaptic(BattlePassHapticsConstants::WeakPreset);
}

bool BattlePassPopupView::ShouldShowVault() const {
    // The fallback lets this public query work before SetModel has stored a model.
    const BattlePassModel& model = _model != nullptr ? *_model : BattlePassModel::Instance();
    // front() and back() below are undefined on an empty vector, so a pass without tiers or steps
    // answers false here.
    if (model.Tiers.empty() || model.Tiers.front().Steps.empty())
        return false;
    // OldProgress must already have reached the last step's threshold. With a last threshold of
    // 1000, an old value of 1000 passes, while 950 fails: the last regular stage then still has to
    // be played before the vault look.
    return model.CurrentStage == model.GetStepsAmount() &&
           model.OldProgress >= model.Tiers.front().Steps.back().Threshold &&
           !model.RegularStagesInProgress();
}

// --- the tutorial start --------------------------------------------------------------

engine::Task<void> BattlePassPopupView::StartFlowFTUE() {
    return Run(&BattlePassPopupView::StartFlowFTUEBody, this);
}

engine::Task<void> BattlePassPopupView::StartFlowFTUEBody() {
    if (_stagesController) {
        if (BattlePassStageView* current = _stagesController->GetCurrentStage())
            engine::Forget(current->ShowCurrentStageAnim(true),
                           "BattlePassStageView.ShowCurrentStageAnim");
    }
    // Cleared before the first wait, so a popup closed in mid-tutorial and shown again gets the
    // ordinary opening.
    _model->ShouldShowFTUEThisSession = false;
    auto frame = engine::NextFrame();
    co_await frame;
    if (!IsShown())
        co_return;
    SetElementsForFTUE();
    if (_scrollBarPositionSnap) {
        LayOutStages();
        // A negative step count becomes 0, the index of the first element.
        const int32_t steps = std::max(_model->GetStepsAmount(), 0);
        engine::Forget(_scrollBarPositionSnap->SnapToElement(steps, 0, false, true, true),
                       "BattlePassPopupView.StartFlowFTUE");
    }
    auto wait = WaitSeconds(_delayBeforeAnimatingFTUE);
    co_await wait;
    if (!IsShown())
        co_return;
    // Element 0 is stage 1. This scroll is awaited, unlike the jump to the end above, so the
    // tutorial's flow starts only once the list has arrived there.
    if (_scrollBarPositionSnap) {
        auto back =
            _scrollBarPositionSnap->SnapToElement(0, _stageScrollDurationFTUE, true, true, true);
        co_await back;
        if (!IsShown())
            co_return;
    }
    if (_battlePassFtueController)
        _battlePassFtueController->StartFlow();
}

void BattlePassPopupView::SetElementsForFTUE() {
    // Done before the controller test below, so the bar shows the current values even without a
    // tutorial controller.
    if (_progressBarWithLevelView)
        _progressBarWithLevelView->SetViewImmediately(_model->CurrentStage + 1,
                                                      _model->CurrentStageProgress,
                                                      _model->GetCurrentStageThreshold());
    if (!_battlePassFtueController)
        return;
    // Stays empty when there is no stage list; the tutorial controller is still given the list and
    // the bar, and the bar may be null.
    std::vector<engine::Ref<BattlePassTierStepView>> firstStage;
    if (_stagesController)
        firstStage = _stagesController->GetFirstStageElements();
    _battlePassFtueController->SetElementsAndParents(firstStage, _progressBarWithLevelView.Get());
}

// --- lifecycle ----------------------------------------------------------------------

void BattlePassPopupView::Disabled() {
    // Inactive objects are included, so receivers on switched-off children also learn of the
    // close.
    for (PassModelReceiver* receiver :
         GameObject().GetComponentsInChildren<PassModelReceiver>(engine::IncludeInactive::Yes))
        receiver->OnClose();
}

void BattlePassPopupView::Destroyed() {
    // The controller can be gone before the popup, so the instance is tested first.
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance())
        controller->PopupUpShown.Remove(this, &BattlePassPopupView::ShowNow);
    // The model holds a handler bound to this popup, which must not be called after destruction.
    // _model is null when SetModel never ran.
    if (_model != nullptr)
        _model->PostPurchasePopupClose.Remove(this, &BattlePassPopupView::OnPurchaseSuccess);
}
