/*
 * Reveals the opponent's plus card in the post step and then awaits AnimatePlus, so the step lasts
 * as long as the effect. On the game's last card the reveal still happens but the effect does not.
 */
#include "gondel/rules/specialcards/GondelPlusOpponentSpecialCard.h"

#include <any>
#include <memory>

engine::Task<void> GondelPlusOpponentSpecialCard::ActivateCardFunctionPostCommand() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    ShowCard();
    co_await ShowPlusCard();
}

engine::Task<void> GondelPlusOpponentSpecialCard::ShowPlusCard() {
    if (IsGameLastCard())
        co_return;
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    co_await AnimatePlus();
}

void GondelPlusOpponentSpecialCard::ShowCard() {
    ShowCardOnTable(std::any(DataContainer.Card.Get()));
}
