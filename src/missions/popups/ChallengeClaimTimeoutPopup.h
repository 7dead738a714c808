#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "missions/popups/ChallengeClaimPopup.h"

namespace engine {
class Button;
}
class IQuarloPopupRef;

// The popup shown when a claim timed out: the player gives up (close) or
// tries again (the action button). The opener shows the popup, passes its
// handle to Initialize on the shown content and awaits the decision: true to
// try again, false to give up. The first press decides and closes the popup;
// later presses change nothing. A popup closed without a press (by the
// overlay's own close button, say) gives up, so that its opener never waits
// for ever. The buttons are bound in code (the host may
// show a copy of the content), never to the claim popup's own close.
class ChallengeClaimTimeoutPopup : public ChallengeClaimPopup {
public:
    // Template field (closeButton is the claim popup's); either may be unset.
    engine::Ref<engine::Button> actionButton;

    // Binds both buttons and completes with the first press's decision
    // (never, when neither button is set).
    virtual engine::Task<bool> InitializeTryAgainButton(IQuarloPopupRef* selfRef);
    // The decision of InitializeTryAgainButton, through its slot.
    virtual engine::Task<bool> Initialize(IQuarloPopupRef* selfRef);

protected:
    // The buttons are bound by InitializeTryAgainButton alone.
    void Enabled() override {}
    // An undecided popup gives up.
    void Destroyed() override;

private:
    std::optional<engine::TaskCompletionSource<bool>> _decision;
};
