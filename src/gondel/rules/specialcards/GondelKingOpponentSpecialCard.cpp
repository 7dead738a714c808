/*
 * Plays the opponent's king entirely in the post step, as the pre step does nothing. The card is
 * revealed and its placement started, then after the delay the effect is loaded and passed to the
 * king routine shared with the client's card.
 */
#include "gondel/rules/specialcards/GondelKingOpponentSpecialCard.h"

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tasks/Forget.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "gondel/rules/specialcards/GondelKingSpecialCard.h"

engine::Task<void> GondelKingOpponentSpecialCard::ActivateCardFunctionPreCommand() {
    co_return;
}

engine::Task<void> GondelKingOpponentSpecialCard::ActivateCardFunctionPostCommand() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    DataContainer.ResetsAccumulated = true;
    ShowCard();
    CardTablePlacementData placement("", DataContainer.Card.Get(), 0, true,
                                     std::vector<std::pair<std::string, int32_t>>{}, true);
    // Not awaited, so the delay below runs alongside the placement.
    engine::Forget(PlaceOnTable(std::any(placement)), "PlaceTableObject");
    co_await Wait(_millisecondsDelay);
    auto base = GondelSpecialCardWithMvp::ActivateCardFunctionPreCommand();
    // The load must finish before _specialCardPresenter is read on the next line.
    co_await base;
    co_await GondelKingSpecialCard::PlayKingEffect(_specialCardPresenter);
}

void GondelKingOpponentSpecialCard::ShowCard() {
    ShowCardOnTable(std::any(DataContainer.Card.Get()));
}
