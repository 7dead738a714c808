#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Animator;
class ClipPlayer;

// The per-world runner of animators and clip players
// (World::System<AnimatorSystem>()). In the animate phase, before tweens,
// it evaluates every enabled and active animator, then every clip player,
// each in the order it was created, each inside the exception guard.
// Components register themselves when created; destroyed ones drop out.
class AnimatorSystem : public WorldSystem {
public:
    static constexpr int kPhaseOrder = 100;

    void OnPhase(FramePhase phase) override;
    int PhaseOrder() const override { return kPhaseOrder; }

    void Register(Animator& animator);
    void Register(ClipPlayer& player);

private:
    std::vector<Ref<Animator>> m_animators;
    std::vector<Ref<ClipPlayer>> m_players;
    std::vector<Ref<Animator>> m_animatorSnapshot;
    std::vector<Ref<ClipPlayer>> m_playerSnapshot;
};

}  // namespace engine
