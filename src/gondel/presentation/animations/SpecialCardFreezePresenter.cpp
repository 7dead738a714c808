/*
 * Plays the freeze effect: the card's own particles stop, a sound plays and comets leave for the
 * target cards one after another. Each comet reports its arrival through a callback, which freezes
 * the overlay of the card it hit, and the returned task completes when the comets' tasks have. The
 * ambient particles are started separately, after a delay.
 */
#include "gondel/presentation/animations/SpecialCardFreezePresenter.h"

#include <chrono>
#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "gondel/presentation/animations/GondelFreezeComet.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"

namespace {

engine::Task<bool> WaitSeconds(float seconds) {
    return engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(seconds)));
}

}  // namespace

engine::Task<void> SpecialCardFreezePresenter::PlayFreezeAnimation(
    std::vector<engine::Ref<BaseCardPresenter>> targets) {
    return Run(&SpecialCardFreezePresenter::FreezeAnimation, this, std::move(targets));
}

// Targets are held as references and resolved when their comet is due, since a card may disappear
// during the delays between launches.
engine::Task<void> SpecialCardFreezePresenter::FreezeAnimation(
    std::vector<engine::Ref<BaseCardPresenter>> targets) {
    StopParticlesSystem();
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(FREEZE_COMET_SOUND);
    std::vector<engine::Task<void>> comets;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // A target that is gone or is not a GondelCardPresenter casts to null; InitComet then
        // returns a completed task, so WhenAll is not held up by it.
        comets.push_back(InitComet(dynamic_cast<GondelCardPresenter*>(targets[i].Get())));
        // The pause falls between launches, not after the last: three targets with a delay of 0.2
        // s are launched at about 0, 0.2 and 0.4 s.
        if (i + 1 < targets.size())
            co_await WaitSeconds(_delayBetweenComets);
    }
    co_await engine::WhenAll(comets);
}

engine::Task<void> SpecialCardFreezePresenter::InitComet(GondelCardPresenter* cometTarget) {
    if (cometTarget == nullptr || _cometTemplate == nullptr)
        return engine::CompletedTask();
    // Without a container the comet is placed under this presenter's own transform.
    engine::Transform* parent = _cometsContainer ? _cometsContainer.Get() : &Transform();
    engine::GameObject* object = _cometTemplate->Instantiate(parent);
    GondelFreezeComet* comet =
        object != nullptr ? object->GetComponent<GondelFreezeComet>() : nullptr;
    if (comet == nullptr)
        return engine::CompletedTask();
    // The callback holds a reference instead of a bare this, because the comet may arrive after
    // the presenter has been destroyed; the arrival is then ignored.
    return comet->Initialize(cometTarget, [self = engine::Ref<SpecialCardFreezePresenter>(this)](
                                              engine::Transform* target) {
        if (self)
            self->OnCompletedComet(target);
    });
}

// Finds the card again from the transform that was hit; a target without a card presenter or a
// freeze overlay is left as it is.
void SpecialCardFreezePresenter::OnCompletedComet(engine::Transform* target) {
    if (target == nullptr)
        return;
    auto* card = target->GameObject().GetComponent<GondelCardPresenter>();
    if (card == nullptr)
        return;
    if (GondelFreezeCardView* overlay = card->FreezeCardView())
        overlay->FreezeCard();
}

void SpecialCardFreezePresenter::StartParticlesSystem() {
    engine::Forget(Run(&SpecialCardFreezePresenter::StartParticlesLater, this),
                   "SpecialCardFreezePresenter.StartParticlesSystem");
}

engine::Task<void> SpecialCardFreezePresenter::StartParticlesLater() {
    engine::ParticleSystem* particles = _particleSystem.Get();
    if (particles == nullptr)
        co_return;
    // Clears particles left from an earlier run, so the delayed start begins from an empty system.
    particles->Stop(true, engine::StopBehavior::StopEmittingAndClear);
    if (particles->IsPlaying())
        co_return;
    co_await WaitSeconds(_particlesStartDelay);
    // Both conditions are read after the wait, as the flag or the particle system may have changed
    // in the meantime.
    if (_playParticles && _particleSystem)
        _particleSystem->Play(true);
}

void SpecialCardFreezePresenter::StopParticlesSystem() {
    engine::ParticleSystem* particles = _particleSystem.Get();
    // Only emission stops here; particles already in the air live out their time, unlike the
    // clearing stop before a start.
    if (particles != nullptr && particles->IsPlaying())
        particles->Stop(true, engine::StopBehavior::StopEmitting);
}
