#pragma once

#include "engine/core/Ref.h"
#include "missions/popups/ChallengeClaimTimeoutPopup.h"

namespace engine {
class GameObject;
}

// The popup shown when a claim failed. Initialize offers only close and
// answers false at once (the player is not waited for);
// InitializeTryAgainButton shows the try-again container and decides as the
// time-out popup does.
class ChallengeClaimFailPopup : public ChallengeClaimTimeoutPopup {
public:
    // Template field: holds the try-again button; may be unset.
    engine::Ref<engine::GameObject> actionButtonContainer;

    engine::Task<bool> InitializeTryAgainButton(IQuarloPopupRef* selfRef) override;
    engine::Task<bool> Initialize(IQuarloPopupRef* selfRef) override;
    // Hides the try-again container; close closes the popup.
    virtual void InitializeWithoutTryAgainButton(IQuarloPopupRef* selfRef);
};
