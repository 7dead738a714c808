#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class ParticleSystem;

// The per-world runner of particle systems
// (World::System<ParticleSystemRunner>()): in the animate phase, after the
// animators, it steps every enabled and active system in the order they were
// made, each inside the exception guard. Systems register when created;
// destroyed ones drop out. The painter walks the same list.
class ParticleSystemRunner : public WorldSystem {
public:
    static constexpr int kPhaseOrder = 150;

    void OnPhase(FramePhase phase) override;
    int PhaseOrder() const override { return kPhaseOrder; }

    void Register(ParticleSystem& system);
    // The live systems, in the order they were made.
    const std::vector<Ref<ParticleSystem>>& Systems() const { return m_systems; }

private:
    std::vector<Ref<ParticleSystem>> m_systems;
    std::vector<Ref<ParticleSystem>> m_snapshot;  // reused every phase
};

}  // namespace engine
