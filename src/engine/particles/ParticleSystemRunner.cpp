/*
 * Steps a world's particle systems once per animate phase. Register only appends a reference;
 * OnPhase drops the empty references, copies the rest and simulates from that copy, so a step that
 * registers another system cannot invalidate the loop.
 */
#include "engine/particles/ParticleSystemRunner.h"

#include "engine/core/ExceptionGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void ParticleSystemRunner::Register(ParticleSystem& system) {
    m_systems.emplace_back(&system);
}

void ParticleSystemRunner::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Animate)
        return;
    std::erase_if(m_systems, [](const Ref<ParticleSystem>& s) { return !s; });
    const FrameTimes& times = World::Current().Times();
    // A snapshot (its storage kept): a system made during the phase joins in
    // the next one.
    m_snapshot.assign(m_systems.begin(), m_systems.end());
    for (const Ref<ParticleSystem>& ref : m_snapshot) {
        // An earlier step may have destroyed or disabled this system since the copy was made, so
        // it is tested just before its turn.
        ParticleSystem* s = ref.Get();
        if (!s || !s->IsEnabled() || !s->GameObject().ActiveInHierarchy())
            continue;
        ExceptionGuard::Run(*s, "Simulate",
                            [&] { s->Simulate(times.deltaTime, times.unscaledDeltaTime); });
    }
}

}  // namespace engine
