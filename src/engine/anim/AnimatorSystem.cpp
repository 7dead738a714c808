/*
 * Runs the registered animators, then the clip players, each time the Animate phase comes round,
 * and ignores other phases. Empty references are erased first, then each list is copied before its
 * loop, so a Register call made by a running component cannot invalidate the iteration.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/ExceptionGuard.h"
#include "engine/core/World.h"

namespace engine {

void AnimatorSystem::Register(Animator& animator) {
    m_animators.emplace_back(&animator);
}

void AnimatorSystem::Register(ClipPlayer& player) {
    m_players.emplace_back(&player);
}

void AnimatorSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Animate)
        return;
    std::erase_if(m_animators, [](const Ref<Animator>& a) { return !a; });
    std::erase_if(m_players, [](const Ref<ClipPlayer>& p) { return !p; });
    const FrameTimes& times = World::Current().Times();
    // Snapshots (their storage kept): a component made during the phase joins
    // in the next frame.
    m_animatorSnapshot.assign(m_animators.begin(), m_animators.end());
    for (const Ref<Animator>& ref : m_animatorSnapshot) {
        // Tested again because a component run earlier in this loop may have emptied the reference
        // since the erase.
        if (Animator* a = ref.Get())
            ExceptionGuard::Run(*a, "Animate",
                                [&] { a->Animate(times.deltaTime, times.unscaledDeltaTime); });
    }
    // Copied only after the animators have run, so a player registered by one of them is included
    // in this same pass.
    m_playerSnapshot.assign(m_players.begin(), m_players.end());
    for (const Ref<ClipPlayer>& ref : m_playerSnapshot) {
        if (ClipPlayer* p = ref.Get())
            ExceptionGuard::Run(*p, "Animate", [&] { p->Animate(times.deltaTime); });
    }
}

}  // namespace engine
