#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tasks/Task.h"
#include "gondel/presentation/animations/SpecialCardPresenter.h"

class BaseCardPresenter;
class GondelCardPresenter;

// The freeze card's effect: a comet to each card to be frozen, which turns
// that card frozen when it lands, and the freeze particles around the played
// card, started after a delay unless the play's answer said otherwise.
// Main thread only.
class SpecialCardFreezePresenter : public SpecialCardPresenter {
public:
    static constexpr const char* FREEZE_COMET_SOUND = "Freeze_Comet";

    // Set in the template.
    // One comet (a GondelFreezeComet) per target card.
    std::shared_ptr<engine::Template> _cometTemplate;
    // Seconds between starting two comets.
    float _delayBetweenComets = 0;
    // Parent of the comets; this object when unset.
    engine::Ref<engine::Transform> _cometsContainer;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    float _particlesStartDelay = 2;
    // Cleared by DoNotPlayParticles and never set again.
    bool _playParticles = true;

    // Stops the particles emitting, plays "Freeze_Comet" and starts a comet
    // to each Gondel card of the list in order, _delayBetweenComets apart;
    // ends when every comet has. Others in the list get no comet.
    engine::Task<void> PlayFreezeAnimation(std::vector<engine::Ref<BaseCardPresenter>> targets);
    // Fire and forget: clears the particles, then plays them after
    // _particlesStartDelay unless DoNotPlayParticles came first.
    void StartParticlesSystem();
    void DoNotPlayParticles() { _playParticles = false; }
    // The particles stop emitting; those out finish.
    void StopParticlesSystem();

    // One comet to the target; ends at once without one.
    engine::Task<void> InitComet(GondelCardPresenter* cometTarget);
    // Freezes the card whose transform the comet reached.
    void OnCompletedComet(engine::Transform* target);

private:
    engine::Task<void> FreezeAnimation(std::vector<engine::Ref<BaseCardPresenter>> targets);
    engine::Task<void> StartParticlesLater();
};
