#include "gondel/lobby/boosters/BoostersThrowCard.h"

#include <utility>

#include "cardgame/BaseCardPresenter.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

BoostersThrowCard::BoostersThrowCard() = default;
BoostersThrowCard::~BoostersThrowCard() = default;

BaseCardPresenter* BoostersThrowCard::ProvideCardGOToThrow() {
    // Placeholder until the row's throw is built.
    return nullptr;
}

engine::Task<void> BoostersThrowCard::ThrowCard(engine::Animator* animator, BaseCardPresenter* card,
                                                std::string generatedBooster,
                                                std::string animatorLayerName,
                                                std::function<void()> onRevealSuccess) {
    (void)animator;
    (void)card;
    (void)generatedBooster;
    (void)animatorLayerName;
    (void)onRevealSuccess;
    co_return;
}

void BoostersThrowCard::PlayBoosterThrowSound(const std::string& generatedBooster) {
    (void)generatedBooster;
}
