#pragma once

#include <functional>
#include <vector>

#include "cardgame/records/Card.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "gondel/flow/cards/IBoosterCardsDealView.h"

class BoosterCardDealView;
class IPlayer;

// The pre-game booster deal on the deal step's booster-deal object: picks
// the layout made for exactly as many cards as were dealt (the layout at
// position k holds k + 1 cards), shows only that one and runs it. Without
// such a layout every card is handed on at once, so the hand still holds
// them all. Main thread only.
class InGameBoostersView : public engine::Component, public IBoosterCardsDealView {
public:
    // Set in the template: the layouts for one, two, ... cards.
    std::vector<engine::Ref<BoosterCardDealView>> boostersHolder;

    engine::Task<void> InitBoosterCardsDeal(IPlayer* clientPlayer, std::vector<Card> boosterCards,
                                            std::function<void()> onCardArrivedToHand) override;
};
