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
    // Snapshots: a component made during the phase joins in the next frame.
    const std::vector<Ref<Animator>> animators = m_animators;
    for (const Ref<Animator>& ref : animators) {
        if (Animator* a = ref.Get())
            ExceptionGuard::Run(*a, "Animate",
                                [&] { a->Animate(times.deltaTime, times.unscaledDeltaTime); });
    }
    const std::vector<Ref<ClipPlayer>> players = m_players;
    for (const Ref<ClipPlayer>& ref : players) {
        if (ClipPlayer* p = ref.Get())
            ExceptionGuard::Run(*p, "Animate", [&] { p->Animate(times.deltaTime); });
    }
}

}  // namespace engine
