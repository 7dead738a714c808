/*
 * Plays the momentum info popup's entry feedback when it is enabled and silences the entry sound
 * before the popup closes.
 */
#include "gondel/lobby/pregame/MomentumInfoPopupView.h"

#include "engine/anim/Animator.h"
#include "engine/tasks/Forget.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"

// The zero-length animator update applies the current pose without advancing time, and it comes
// before OpenPopupAnimation starts.
void MomentumInfoPopupView::Enabled() {
    // The popup's own feedback in place of the base's.
    if (animator)
        animator->Update(engine::Duration::zero());
    isAnimating = false;
    QO::C().Haptics().PlayPreset(HapticPresetKind::Selection, HapticPresetKind::LightImpact);
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(ENTRY_SOUND);
    engine::Forget(OpenPopupAnimation(), "MomentumInfoPopupView.OpenPopupAnimation");
}

void MomentumInfoPopupView::Close() {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->StopSoundClip(ENTRY_SOUND);
    CloseButtonPressed();
}
