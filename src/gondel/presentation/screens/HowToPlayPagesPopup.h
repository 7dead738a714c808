#pragma once

#include "engine/core/Ref.h"
#include "lobby/views/SwipeHandler.h"
#include "ui/PopupView.h"

namespace engine {
class Animator;
}  // namespace engine

// What both how-to-play popups share: pages played by an animator of their
// own, turned by the page buttons and by a sideways swipe (right: next,
// left: previous) from the popup's start until its close button. Main
// thread only.
class HowToPlayPagesPopup : public PopupView {
public:
    static constexpr const char* NEXT_PAGE_TRIGGER = "Next";
    static constexpr const char* PREVIOUS_PAGE_TRIGGER = "Previous";

    // Set in the template: the animator of the pages.
    engine::Ref<engine::Animator> _animator;

    // The Selection haptic and the pages' "Next" (or "Previous") trigger.
    void NextPage();
    void PreviousPage();
    // RIGHT turns to the next page, LEFT to the previous one; UP and DOWN do
    // nothing.
    void OnSwipe(SwipeHandler::swipeDirections direction);
    // Stops listening to swipes, the Selection haptic, then the base close.
    void CloseButtonPressed() override;

protected:
    // Starts listening to swipes.
    void Start() override;
};
