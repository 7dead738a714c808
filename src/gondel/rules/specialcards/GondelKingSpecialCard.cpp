/*
 * Runs the client's king in two steps that do not wait for its visuals. The pre step restricts the
 * player, marks the reset, loads the effect and starts AnimateKing; the post step starts a
 * placement with a draw of 0. PlayKingEffect is static and takes the loaded presenter, so the
 * opponent's king can use it as well.
 */
#include "gondel/rules/specialcards/GondelKingSpecialCard.h"

#include <any>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "cardgame/messages/DebugLogUtils.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "gondel/presentation/animations/SpecialCardKingPresenter.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "gondel/rules/messages/GondelClickableCardsStatusDTO.h"
#include "platform/common/GeneralUtilities.h"

engine::Task<void> GondelKingSpecialCard::ActivateCardFunctionPreCommand() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    OnCardAvailabilityChange.Invoke(std::make_shared<GondelClickableCardsStatusDTO>(
        CardsAvailabilityStatusType::DrawDisabled, PLAY_HIGHLIGHTED_CARD));
    DataContainer.ResetsAccumulated = true;
    // The restriction and the reset mark above apply on the last card too; only the effect is left
    // out.
    if (IsGameLastCard())
        co_return;
    auto base = GondelSpecialCardWithMvp::ActivateCardFunctionPreCommand();
    co_await base;
    // AnimateKing reads _specialCardPresenter, so it starts only after the base step has loaded
    // it.
    engine::Forget(AnimateKing(), "AnimateKing");
}

engine::Task<void> GondelKingSpecialCard::ActivateCardFunctionPostCommand() {
    // The placement carries no card, only the draw of 0.
    CardTablePlacementData placement("", nullptr, 0, true,
                                     std::vector<std::pair<std::string, int32_t>>{}, true);
    engine::Forget(PlaceOnTable(std::any(placement)), "PlaceTableObject");
    co_return;
}

engine::Task<void> GondelKingSpecialCard::AnimateKing() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    co_await Wait(300);
    co_await PlayKingEffect(_specialCardPresenter);
}

engine::Task<void> GondelKingSpecialCard::PlayKingEffect(engine::Ref<SpecialCardPresenter> loaded) {
    auto* king = dynamic_cast<SpecialCardKingPresenter*>(loaded.Get());
    if (king == nullptr) {
        DebugLogUtils::Log("_specialCardPresenter is not SpecialCardKingPresenter",
                           LoggingLevel::Debug);
        co_return;
    }
    king->Init();
    // The effect may be destroyed by something else during the wait, so the raw pointer must not
    // be used afterwards. The reference is asked again, and a null result skips the destroy.
    engine::Ref<SpecialCardKingPresenter> effect(king);
    co_await Wait(
        static_cast<int32_t>(GeneralUtilities::ToMiliseconds(king->GetAnimationLength())));
    if (SpecialCardKingPresenter* still = effect.Get())
        engine::Destroy(&still->GameObject());
}
