/*
 * Wires the close button to a task that triggers the exit animation, waits for it and then
 * deactivates the screen.
 */
#include "gondel/lobby/journey/PlayerJourneyInfoScreenView.h"

#include <chrono>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/GeneralUtilities.h"

namespace {

const int32_t kExitHash =
    engine::Animator::StringToHash(PlayerJourneyInfoScreenView::EXIT_TRIGGER_KEY);

}  // namespace

void PlayerJourneyInfoScreenView::Start() {
    if (engine::Button* close = _closeButton.Get()) {
        // Clearing first keeps listeners added earlier from running beside this one.
        close->OnClick().RemoveAllListeners();
        close->OnClick().AddListener([this] {
            engine::Forget(Run(&PlayerJourneyInfoScreenView::CloseScreenTask, this),
                           "PlayerJourneyInfoScreenView.CloseScreenTask");
        });
    }
}

engine::Task<void> PlayerJourneyInfoScreenView::CloseScreenTask() {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(kExitHash);
    QuarloHapticsController::Instance().PlayPreset(HapticPresetKind::Selection,
                                                   HapticPresetKind::LightImpact);
    // SetTrigger only requests the transition. Read in the same frame, the current state would
    // still be the one before the exit, and its length the wrong wait.
    co_await engine::NextFrame();
    float length = 0;
    // Fetched again because the animator may have gone during the frame; without one the length
    // stays 0 and the screen closes with no animation wait.
    if (engine::Animator* animator = _animator.Get())
        length = animator->GetCurrentStateInfo(0).Length();
    co_await engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(length)));
    GameObject().SetActive(false);
}
