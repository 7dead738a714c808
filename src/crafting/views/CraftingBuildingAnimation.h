#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "platform/audio/QuarloHapticPreset.h"

namespace engine {
class AudioClip;
}

// Sits on the animation object a structure shows while it is being built:
// from PlayLoopingBuildSoundAndHaptics to StopBuildLoopAndPlayAwardSoundAndHaptics
// it loops the build sound and ticks a light haptic every
// buildHapticIntervals seconds of game time; the stop plays the award sound
// and a stronger haptic. Sounds and haptics go through the crafting
// controller's instance (nothing without one). A missing clip plays and
// stops nothing; the haptic loop runs regardless. Main thread only.
class CraftingBuildingAnimation : public engine::Component {
public:
    static const QuarloHapticPreset DefaultBuildPreset;
    static const QuarloHapticPreset DefaultAndroidBuildAwardPreset;

    // Restarts the loop (a running one is cancelled) and the looping clip.
    void PlayLoopingBuildSoundAndHaptics();
    // Ends the loop, stops the build clip, plays the award clip and haptic;
    // every call plays the award, started or not.
    void StopBuildLoopAndPlayAwardSoundAndHaptics();
    // Ticks until the current source is cancelled.
    engine::Task<void> LoopStructureHaptics();

    QuarloHapticPreset buildAndroidAwardHapticPreset = DefaultAndroidBuildAwardPreset;
    std::shared_ptr<engine::AudioClip> buildAudioClip;
    std::shared_ptr<engine::AudioClip> buildAwardAudioClip;
    float buildHapticIntervals = 0.2f;
    QuarloHapticPreset buildHapticPreset = DefaultBuildPreset;

protected:
    void Destroyed() override;

private:
    engine::Task<void> Loop(engine::CancellationToken token);

    engine::CancellationTokenSource cancelHapticLoop;
};
