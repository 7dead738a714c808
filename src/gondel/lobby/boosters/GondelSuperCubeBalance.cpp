/*
 * Swaps one widget between the super cube count and a countdown. SetBalance writes the count and,
 * for a positive duration, switches the elements and starts a routine on the timer text; when that
 * ends, CountdownEnded switches them back and fires the swap trigger. _countodnwCor keeps the
 * handle of that routine, so that a new duration or Destroyed can stop it.
 */
#include "gondel/lobby/boosters/GondelSuperCubeBalance.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SetShown.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/boosters/SuperCubeCountdown.h"
#include "platform/common/FormatUtilsExtension.h"
#include "ui/UnlockableFeaturesController.h"

void GondelSuperCubeBalance::Created() {
    const UnlockableFeaturesController* features = UnlockableFeaturesController::Existing();
    // With no features controller the widget is shown; only a lock reported by an existing one
    // hides it.
    GameObject().SetActive(features == nullptr || !features->IsFeatureLocked(FEATURE_NAME));
    CurrencyBalanceView::Created();
    _animator = engine::Ref<engine::Animator>(GameObject().GetComponent<engine::Animator>());
    SetInfiniteTimerElementsActive(false);
}

void GondelSuperCubeBalance::Destroyed() {
    CurrencyBalanceView::Destroyed();
    // The countdown's callback captures this widget's bare pointer, so the routine must not
    // outlive the widget.
    StopRoutine(_countodnwCor);
}

void GondelSuperCubeBalance::SetInfiniteTimerElementsActive(bool active) {
    SetShown(_timerText, active);
    SetShown(_infinityIcon, active);
    SetShown(_plusIcon, !active);
    SetShown(balanceText, !active);
}

void GondelSuperCubeBalance::SetBalance(int64_t superCubeBalance,
                                        int64_t infiniteSuperCubeDuration) {
    if (engine::Text* text = balanceText.Get())
        text->SetText(FormatUtilsExtension::FormatBalance(superCubeBalance));
    // The new count is already written here. A countdown that is running goes on, and its elements
    // stay in place until it ends.
    if (infiniteSuperCubeDuration <= 0)
        return;
    SetInfiniteTimerElementsActive(true);
    // One countdown writes the timer: a newer duration replaces the running one.
    StopRoutine(_countodnwCor);
    _countodnwCor = StartRoutine(SuperCubeCountdown::Run(infiniteSuperCubeDuration, _timerText,
                                                         [this] { CountdownEnded(); }));
}

void GondelSuperCubeBalance::CountdownEnded() {
    SetInfiniteTimerElementsActive(false);
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_swapToBalanceTrigger);
}

void GondelSuperCubeBalance::SetErrorView() {
    if (engine::Text* text = balanceText.Get())
        text->SetText(ERROR_TEXT);
}
