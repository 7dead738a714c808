/*
 * Shows the new draw total after a short wait, in a placement that carries no card. The pre step
 * is empty, and the game's last card skips the whole post step.
 */
#include "gondel/rules/specialcards/GondelPlusTwoSpecialCard.h"

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "gondel/rules/cards/CardTablePlacementData.h"

engine::Task<void> GondelPlusTwoSpecialCard::ActivateCardFunctionPreCommand() {
    co_return;
}

engine::Task<void> GondelPlusTwoSpecialCard::ActivateCardFunctionPostCommand() {
    if (IsGameLastCard())
        co_return;
    // The waits suspend: the behaviour stays alive until they are over.
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    co_await Wait(300);
    // The total is worked out after the wait: an accumulated draw of 4 plus 2 cards gives 6.
    CardTablePlacementData placement("", nullptr,
                                     DataContainer.accumulatedDraw + _amountOfCardsToAdd, true,
                                     std::vector<std::pair<std::string, int32_t>>{}, true);
    co_await PlaceOnTable(std::any(placement));
}
