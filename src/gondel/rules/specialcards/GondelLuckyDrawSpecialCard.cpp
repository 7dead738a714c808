/*
 * Plays the throw sound and a selection haptic in the pre step, neither of them on the game's last
 * card, and does nothing in the post step.
 */
#include "gondel/rules/specialcards/GondelLuckyDrawSpecialCard.h"

#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

engine::Task<void> GondelLuckyDrawSpecialCard::ActivateCardFunctionPreCommand() {
    if (!IsGameLastCard()) {
        // Without an audio controller only the sound is skipped; the haptic still plays.
        if (QuarloAudioController* audio = QO::C().Audio())
            audio->PlaySound(THROW_SOUND);
        QO::C().Haptics().PlayPreset(HapticPresetKind::Selection);
    }
    co_return;
}

engine::Task<void> GondelLuckyDrawSpecialCard::ActivateCardFunctionPostCommand() {
    co_return;
}
