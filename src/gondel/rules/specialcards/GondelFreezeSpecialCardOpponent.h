#pragma once

#include <cstdint>
#include <vector>

#include "cardgame/records/Card.h"
#include "gondel/rules/specialcards/GondelFreezeBaseSpecialCard.h"

// The opponent's freeze card: it comes into sight, 1000 ms later takes the
// answer's colour, and the client's cards the answer names freeze in the
// background; the opponent's post step ends when the card lies on the table.
class GondelFreezeSpecialCardOpponent : public GondelFreezeBaseSpecialCard {
public:
    GondelFreezeSpecialCardOpponent() { _delayForChangeColorMil = 1000; }

    engine::Task<void> ActivateCardFunctionPostCommand() override;
    // The card on the table takes the answer's colour at once.
    void LastCardSpecialBehaviorPostThrow() override;
    CometTargets GetCometTargets() override;
    void FreezeOtherPlayer(int32_t freezeTurnsAmount) override;

    // For each distinct kind of the hand, as many of its copies as the
    // answer names that kind (see GetElementsForCardType).
    static std::vector<engine::Ref<BaseCardPresenter>> GetCardsToFreeze(
        const std::vector<BaseCardPresenter*>& allCards, const std::vector<Card>& cardTypesToFreeze,
        const std::vector<Card>& playerCardTypes);
    // Copies not frozen in a random order, then frozen ones in hand order,
    // up to amountOfCardsToFreeze.
    static std::vector<engine::Ref<BaseCardPresenter>> GetElementsForCardType(
        const std::vector<BaseCardPresenter*>& allCards, int32_t amountOfCardsToFreeze);
    engine::Task<void> ShowCard();
    void ChangeCardVisuals();

private:
    GondelPlayer* ClientSeat() const;
};
