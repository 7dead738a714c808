/*
 * Plays the transition's start, looping and end sounds through the crafting controller, looked up
 * again on each call; without a controller the calls do nothing.
 */
#include "crafting/views/TransitionScreen.h"

#include "crafting/controllers/QuarloCraftingController.h"
#include "engine/audio/AudioClip.h"

void TransitionScreen::PlayTransitionStartAudio() {
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        controller->TryPlayClip(transitionStartAudioClip, false);
}

void TransitionScreen::PlayTransitioningAudioOnLoop() {
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        controller->TryPlayClip(transitiongAudioClip, true);
}

void TransitionScreen::PlayTransitionEndAudio() {
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    if (controller == nullptr)
        return;
    controller->TryStopClip(transitiongAudioClip);
    controller->TryPlayClip(transitionEndAudioClip, false);
}

// Covers a screen destroyed before its end sound was asked for, when the loop would otherwise play
// on. After a normal end the clip is simply stopped again.
void TransitionScreen::Destroyed() {
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        controller->TryStopClip(transitiongAudioClip);
}
