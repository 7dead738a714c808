/*
 * Switches the banner by its object's own active flag; an animated hide does not clear it here, so
 * a second hide may fire the trigger again.
 */
#include "gondel/flow/revive/ReviveUpperBannerViewStateHandler.h"

#include "engine/core/GameObject.h"

void ReviveUpperBannerViewStateHandler::SetView(bool show, bool animate) {
    engine::GameObject& banner = GameObject();
    if (banner.ActiveSelf() == show)
        return;
    if (show) {
        banner.SetActive(true);
        return;
    }
    if (!animate)
        banner.SetActive(false);
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_exit);
}
