/*
 * Gives the effect views their shared sound playback and makes the generic initialisers fail
 * loudly. Both sound overloads drop the request quietly when the clip or key is missing or no
 * audio controller is available, so a missing sound never stops an effect.
 */
#include "gondel/presentation/animations/SpecialCardView.h"

#include <stdexcept>

#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

// Reached only when a derived view does not override it; the exception names this base class, not
// the derived one.
void SpecialCardView::InitializeView(const std::any&) {
    NotImplemented("SpecialCardView.InitializeView");
}

void SpecialCardView::UpdateView(const std::any&) {
    NotImplemented("SpecialCardView.UpdateView");
}

void SpecialCardView::NotImplemented(const char* operation) {
    throw std::logic_error(std::string(operation) + " is not implemented");
}

void SpecialCardView::PlayAnimationSound(
    const std::shared_ptr<const engine::AudioClip>& audioClip) {
    if (audioClip == nullptr)
        return;
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(audioClip);
}

void SpecialCardView::PlayAnimationSound(std::string audioClip) {
    if (audioClip.empty())
        return;
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(audioClip);
}
