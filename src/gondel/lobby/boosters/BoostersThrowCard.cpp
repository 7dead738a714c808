/*
 * Creates a booster card and plays its throw. ProvideCardGOToThrow makes the card, and ThrowCard
 * takes a card and an animator, reveals the booster, reports the reveal, plays the sound and waits
 * for the length of the layer's current state. It does not start the animation itself, so the
 * caller must have the animator in the wanted state before the call.
 */
#include "gondel/lobby/boosters/BoostersThrowCard.h"

#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/records/Card.h"
#include "cardgame/records/GondelHand.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Waits.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

BoostersThrowCard::BoostersThrowCard() = default;
BoostersThrowCard::~BoostersThrowCard() = default;

BaseCardPresenter* BoostersThrowCard::ProvideCardGOToThrow() {
    if (!_baseCardPresenterPrefab)
        return nullptr;
    engine::GameObject* made = _baseCardPresenterPrefab->Instantiate(_boosterParent.Get());
    if (made == nullptr)
        return nullptr;
    // The scale goes on the created root, while the presenter returned below may sit on a child,
    // active or not.
    made->Transform().SetLocalScale(
        {CARD_SIZE_MULTIPLIER, CARD_SIZE_MULTIPLIER, CARD_SIZE_MULTIPLIER});
    return made->GetComponentInChildren<BaseCardPresenter>(engine::IncludeInactive::Yes);
}

engine::Task<void> BoostersThrowCard::ThrowCard(engine::Animator* animator, BaseCardPresenter* card,
                                                std::string generatedBooster,
                                                std::string animatorLayerName,
                                                std::function<void()> onRevealSuccess) {
    // Pointers are turned into Refs and strings are moved in, so the body does not depend on the
    // caller's objects living on.
    return Run(&BoostersThrowCard::ThrowCardBody, this, engine::Ref<engine::Animator>(animator),
               engine::Ref<BaseCardPresenter>(card), std::move(generatedBooster),
               std::move(animatorLayerName), std::move(onRevealSuccess));
}

engine::Task<void> BoostersThrowCard::ThrowCardBody(engine::Ref<engine::Animator> animatorRef,
                                                    engine::Ref<BaseCardPresenter> cardRef,
                                                    std::string generatedBooster,
                                                    std::string animatorLayerName,
                                                    std::function<void()> onRevealSuccess) {
    BaseCardPresenter* card = cardRef.Get();
    // A card whose destruction is requested can still be reached through its Ref, so the request
    // is checked as well.
    if (card == nullptr || card->GameObject().IsDestroyRequested())
        co_return;
    const Card booster = GondelHand::GetCardFromValue(generatedBooster);
    card->RevealCard();
    card->InitView(booster);
    // Called before the animator checks: the reveal has happened even if no animation can be
    // awaited.
    if (onRevealSuccess)
        onRevealSuccess();

    // Read only after the callback, which may have destroyed the animator.
    engine::Animator* animator = animatorRef.Get();
    if (animator == nullptr) {
        QuarloLogger::Error(
            "no animator provided, cant await animation find Animator Boosters V2 Layer");
        co_return;
    }
    // Without an animator the throw is silent, but a missing layer still gets its sound.
    PlayBoosterThrowSound(generatedBooster);
    const int layer = animator->LayerIndex(animatorLayerName);
    if (layer == -1) {
        QuarloLogger::Error("Couldn't find Animator Boosters V2 Layer");
        co_return;
    }
    // This is the state's whole length, not what is left of it: a 1.2 s state that is already 0.2
    // s in still gives a wait of 1.2 s.
    const float length = animator->GetCurrentStateInfo(layer).Length();
    co_await engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(length)));
}

void BoostersThrowCard::PlayBoosterThrowSound(const std::string& generatedBooster) {
    std::string clip = DEFAULT_THROW_SOUND;
    const auto found = _overrideSoundCardToClipName.find(generatedBooster);
    // A blank entry counts as no override, so the default clip stays.
    if (found != _overrideSoundCardToClipName.end() &&
        !GeneralUtilities::IsEmptyOrWhiteSpace(found->second))
        clip = found->second;
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(clip);
}
