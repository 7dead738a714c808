/*
 * Turns button presses and swipes into animator triggers; the page position lives in the animator,
 * so no index is kept here. Start and CloseButtonPressed form a pair around the swipe
 * subscription.
 */
#include "gondel/presentation/screens/HowToPlayPagesPopup.h"

#include "engine/anim/Animator.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

void HowToPlayPagesPopup::Start() {
    SwipeHandler::OnSwipe().Add(this, &HowToPlayPagesPopup::OnSwipe);
}

void HowToPlayPagesPopup::NextPage() {
    QO::C().Haptics().PlayPreset(HapticPresetKind::Selection);
    // Without an animator the haptic still plays but no page turns.
    if (_animator)
        _animator->SetTrigger(NEXT_PAGE_TRIGGER);
}

void HowToPlayPagesPopup::PreviousPage() {
    QO::C().Haptics().PlayPreset(HapticPresetKind::Selection);
    if (_animator)
        _animator->SetTrigger(PREVIOUS_PAGE_TRIGGER);
}

void HowToPlayPagesPopup::OnSwipe(SwipeHandler::swipeDirections direction) {
    if (direction == SwipeHandler::swipeDirections::RIGHT)
        NextPage();
    else if (direction == SwipeHandler::swipeDirections::LEFT)
        PreviousPage();
}

void HowToPlayPagesPopup::CloseButtonPressed() {
    // Has to name the same object and method as the Add in Start, or the handler would stay
    // subscribed.
    SwipeHandler::OnSwipe().Remove(this, &HowToPlayPagesPopup::OnSwipe);
    QO::C().Haptics().PlayPreset(HapticPresetKind::Selection);
    PopupView::CloseButtonPressed();
}
