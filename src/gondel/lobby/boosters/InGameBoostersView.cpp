/*
 * Chooses a card layout by its position in boostersHolder, starts its InitCards and returns that
 * task to the caller. The same pass hides the other layouts. An empty deal returns before the pass
 * and leaves the layouts as they were.
 */
#include "gondel/lobby/boosters/InGameBoostersView.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "gondel/lobby/boosters/BoosterCardDealView.h"

namespace {

engine::Task<void> Dealt() {
    co_return;
}

}  // namespace

engine::Task<void> InGameBoostersView::InitBoosterCardsDeal(
    IPlayer* clientPlayer, std::vector<Card> boosterCards,
    std::function<void()> onCardArrivedToHand) {
    if (boosterCards.empty())
        return Dealt();
    // Taken before the cards are moved into the layout: the loop runs on to hide later layouts and
    // still compares with this number.
    const std::size_t count = boosterCards.size();
    std::optional<engine::Task<void>> started;
    for (std::size_t k = 0; k < boostersHolder.size(); ++k) {
        BoosterCardDealView* layout = boostersHolder[k].Get();
        if (layout == nullptr)
            continue;
        // For 3 cards the layout at k = 2 is chosen, since 2 + 1 == 3.
        const bool chosen = k + 1 == count && !started;
        layout->GameObject().SetActive(chosen);
        if (chosen)
            started = layout->InitCards(clientPlayer, std::move(boosterCards),
                                        std::move(onCardArrivedToHand));
    }
    if (started)
        return std::move(*started);
    // No layout for this many cards: no show, but the hand gets them all.
    if (onCardArrivedToHand)
        for (std::size_t i = 0; i < count; ++i)
            onCardArrivedToHand();
    return Dealt();
}
