#pragma once

#include <functional>
#include <vector>

#include "cardgame/records/Card.h"
#include "engine/tasks/Task.h"

class IPlayer;

// The view that deals the pre-game booster cards into the client's hand
// after the round's deal, on the booster-deal object the deal step makes.
// The deal step owns the cards: the view only shows them, and calls
// onCardArrivedToHand once per card as it lands, which hands the next
// booster card to the seat. The task ends when the last card has landed.
class IBoosterCardsDealView {
public:
    virtual ~IBoosterCardsDealView() = default;

    virtual engine::Task<void> InitBoosterCardsDeal(IPlayer* clientPlayer,
                                                    std::vector<Card> boosterCards,
                                                    std::function<void()> onCardArrivedToHand) = 0;
};
