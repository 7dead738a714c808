/*
 * Reveals and places the opponent's card, then lets the inherited post step show the new total.
 * The last-card check sits in that inherited step, so the card is revealed and placed on the last
 * card too.
 */
#include "gondel/rules/specialcards/GondelPlusTwoSpecialCardOpponent.h"

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tasks/Forget.h"
#include "gondel/rules/cards/CardTablePlacementData.h"

engine::Task<void> GondelPlusTwoSpecialCardOpponent::ActivateCardFunctionPostCommand() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    BaseCardPresenter* card = DataContainer.Card.Get();
    if (card != nullptr)
        card->RevealCard();
    CardTablePlacementData placement("", card, -1, true,
                                     std::vector<std::pair<std::string, int32_t>>{}, true);
    // Not awaited, so the inherited 300 ms wait does not depend on this placement finishing.
    engine::Forget(PlaceOnTable(std::any(placement)), "PlaceTableObject");
    auto base = GondelPlusTwoSpecialCard::ActivateCardFunctionPostCommand();
    co_await base;
}
