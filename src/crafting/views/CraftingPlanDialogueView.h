#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
}  // namespace engine

// A dialogue panel shown while the player is in the village: with a
// village portal it comes in when the entry begins and goes when the
// leave begins; without one it is shown when the view starts and stays.
// The show and hide states play on dialogueAnimator when both are set.
// Main thread only.
class CraftingPlanDialogueView : public engine::Component {
public:
    // Shows the container, then plays the show state.
    engine::Task<void> ShowDialogue();
    // Plays the hide state, then hides the container.
    engine::Task<void> HideDialogue();
    // The portal's begin-enter and begin-leave; not awaited.
    void OnBeginEnterAnimation();
    void OnBeginLeaveAnimation();

    // Template fields.
    engine::Ref<engine::GameObject> dialogueContainer;
    engine::Ref<engine::Animator> dialogueAnimator;
    std::string showDialogueState;
    std::string hideDialogueState;

protected:
    void Start() override;
    void Destroyed() override;

private:
    engine::Task<void> Show();
    engine::Task<void> Hide();
    // Plays state on layer 0 until it has played; at once for a blank state
    // or without an animator.
    engine::Task<void> PlayState(std::string state);

    engine::ScopedSubscription m_enterBegin;
    engine::ScopedSubscription m_leaveBegin;
};
