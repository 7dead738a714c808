/*
 * Turns a suit letter into an animator trigger. InitializeView unpacks the std::any, plays the
 * selection sound, maps the letter to one of four trigger names set in the template and fires it.
 * Without a usable context it logs and stops before any sound.
 */
#include "gondel/presentation/animations/TrumpSelectView.h"

#include <stdexcept>

#include "cardgame/messages/DebugLogUtils.h"
#include "gondel/presentation/animations/TrumpSelectData.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

void TrumpSelectView::InitializeView(const std::any& context) {
    // The pointer form of any_cast returns null for an empty or differently typed context, where
    // the reference form would throw.
    const TrumpSelectData* data = std::any_cast<TrumpSelectData>(&context);
    if (data == nullptr) {
        DebugLogUtils::Log("No trump was sent to TrumpSelectView to initialise",
                           LoggingLevel::Info);
        return;
    }
    // Comes before the letter is examined, so an unknown letter still sounds although nothing
    // animates.
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(TRUMP_SELECT_AUDIO_NAME);
    const std::string* trigger = nullptr;
    if (data->Trump == "C")
        trigger = &_clubSelectedAnimationTrigger;
    else if (data->Trump == "H")
        trigger = &_heartsSelectedAnimationTrigger;
    else if (data->Trump == "D")
        trigger = &_diamondSelectedAnimationTrigger;
    else if (data->Trump == "S")
        trigger = &_spadesSelectedAnimationTrigger;
    // The comparison is exact: a lower-case "c" or an empty string ends here.
    if (trigger == nullptr)
        return;
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(*trigger);
}

void TrumpSelectView::UpdateView(const std::any&) {
    throw std::logic_error("TrumpSelectView.UpdateView is not implemented");
}
