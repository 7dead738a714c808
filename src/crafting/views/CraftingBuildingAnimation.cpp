/*
 * Loops a build sound and a haptic tick until told to stop, with a cancellation source linking the
 * loop to the calls that end it. Each start makes a new source and gives its token to the new
 * loop; the stop and the destruction cancel it and stop the clip.
 */
#include "crafting/views/CraftingBuildingAnimation.h"

#include "crafting/controllers/QuarloCraftingController.h"
#include "engine/audio/AudioClip.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/common/GeneralUtilities.h"

const QuarloHapticPreset CraftingBuildingAnimation::DefaultBuildPreset{0.2f, 0.2f, 0.1f};
const QuarloHapticPreset CraftingBuildingAnimation::DefaultAndroidBuildAwardPreset{0.471f, 0.471f,
                                                                                   0.04f};

void CraftingBuildingAnimation::PlayLoopingBuildSoundAndHaptics() {
    cancelHapticLoop.Cancel();
    // A cancelled source stays cancelled, so a restart needs a new one. The earlier loop still
    // holds its old token and ends by it.
    cancelHapticLoop = engine::CancellationTokenSource();
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        controller->TryPlayClip(buildAudioClip, true);
    engine::Forget(LoopStructureHaptics(), "CraftingBuildingAnimation");
}

engine::Task<void> CraftingBuildingAnimation::LoopStructureHaptics() {
    return Run(&CraftingBuildingAnimation::Loop, this, cancelHapticLoop.Token());
}

engine::Task<void> CraftingBuildingAnimation::Loop(engine::CancellationToken token) {
    const QuarloHapticPreset silent;
    while (!token.IsCancellationRequested()) {
        // Looked up on each tick, so that no controller pointer is kept across the wait.
        if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
            controller->PlayHapticPreset(buildHapticPreset, silent);
        const engine::Task<bool> wait = engine::Delay(
            engine::Milliseconds(GeneralUtilities::ToMiliseconds(buildHapticIntervals)), token);
        // False means the wait was cancelled: the loop ends there without another tick.
        if (!co_await wait)
            co_return;
    }
}

void CraftingBuildingAnimation::StopBuildLoopAndPlayAwardSoundAndHaptics() {
    // Comes before the controller check, so that the loop ends even when there is no controller.
    cancelHapticLoop.Cancel();
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    if (controller == nullptr)
        return;
    controller->TryStopClip(buildAudioClip);
    controller->TryPlayClip(buildAwardAudioClip, false);
    controller->PlayHapticPreset(buildAndroidAwardHapticPreset);
}

void CraftingBuildingAnimation::Destroyed() {
    cancelHapticLoop.Cancel();
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        controller->TryStopClip(buildAudioClip);
}
