/*
 * Turns the darkening service's show or hide request into the matching animator trigger.
 */
#include "gondel/lobby/boosters/DarkeningBackground.h"

#include "engine/anim/Animator.h"

void DarkeningBackground::ShowDarkeningScreen(bool show) {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(show ? DARKEN_ENTRY_TRIGGER : DARKEN_EXIT_TRIGGER);
}
