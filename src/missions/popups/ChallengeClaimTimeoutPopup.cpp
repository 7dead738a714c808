/*
 * Turns the two buttons, or the popup's destruction, into a single decision that the opener
 * awaits.
 */
#include "missions/popups/ChallengeClaimTimeoutPopup.h"

#include "engine/ui/Button.h"
#include "missions/popups/PopupWithCloseButton.h"

engine::Task<bool> ChallengeClaimTimeoutPopup::InitializeTryAgainButton(IQuarloPopupRef* selfRef) {
    engine::TaskCompletionSource<bool> decision;
    // Kept before the wait begins, so that Destroyed can settle the same decision.
    _decision = decision;
    PopupWithCloseButton::BindClose(closeButton.Get(), selfRef,
                                    [decision] { decision.TrySetResult(false); });
    PopupWithCloseButton::BindClose(actionButton.Get(), selfRef,
                                    [decision] { decision.TrySetResult(true); });
    co_return co_await decision.Task();
}

engine::Task<bool> ChallengeClaimTimeoutPopup::Initialize(IQuarloPopupRef* selfRef) {
    auto decision = InitializeTryAgainButton(selfRef);
    co_return co_await decision;
}

void ChallengeClaimTimeoutPopup::Destroyed() {
    // After a press this changes nothing, as TrySetResult keeps the first result.
    if (_decision)
        _decision->TrySetResult(false);
}
