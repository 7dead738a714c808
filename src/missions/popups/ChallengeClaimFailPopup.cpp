/*
 * Chooses between a close-only popup, whose answer is an immediate false, and the inherited
 * try-again flow, by hiding or showing the button container before binding.
 */
#include "missions/popups/ChallengeClaimFailPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "missions/popups/PopupWithCloseButton.h"

engine::Task<bool> ChallengeClaimFailPopup::InitializeTryAgainButton(IQuarloPopupRef* selfRef) {
    // Undoes the hiding that an earlier Initialize may have done.
    if (engine::GameObject* container = actionButtonContainer.Get())
        container->SetActive(true);
    auto decision = ChallengeClaimTimeoutPopup::InitializeTryAgainButton(selfRef);
    co_return co_await decision;
}

engine::Task<bool> ChallengeClaimFailPopup::Initialize(IQuarloPopupRef* selfRef) {
    InitializeWithoutTryAgainButton(selfRef);
    co_return false;
}

void ChallengeClaimFailPopup::InitializeWithoutTryAgainButton(IQuarloPopupRef* selfRef) {
    if (engine::GameObject* container = actionButtonContainer.Get())
        container->SetActive(false);
    // No action is passed to run before closing, since nobody awaits a decision here.
    PopupWithCloseButton::BindClose(closeButton.Get(), selfRef);
}
