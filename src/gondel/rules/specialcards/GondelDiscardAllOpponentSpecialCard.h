#pragma once

#include <cstdint>

#include "cardgame/records/Card.h"
#include "gondel/rules/specialcards/GondelDiscardAllSpecialCard.h"

// The opponent's discard-all card: after the server's answer the cards its
// played-card list names before the discard-all card leave the opponent's
// face-down hand one by one, each with the numbered sound of its flight
// ("DiscardedCard"). Main thread only.
class GondelDiscardAllOpponentSpecialCard : public GondelDiscardAllSpecialCard {
public:
    // Nothing when the throw is skipped; otherwise the discard sequence.
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    // The answer's played cards less the discard-all card; 0 without a
    // Gondel answer.
    int32_t GetCardsToThrowAndReturnAmount(BaseCardPresenter* playCard,
                                           GondelPlayer* gondelPlayer) const override;
    // Face up first.
    void PlaceCardOnTable(BaseCardPresenter* playCard, IViewDirector* viewDirector,
                          GondelPlayer* gondelPlayer) override;
    engine::Task<void> RemoveAllCardsFromPlayer(
        BaseCardPresenter* discardCard, IViewDirector* viewDirector, GondelPlayer* gondelPlayer,
        SpecialCardDiscardAllPresenter* discardAllPresenter) override;
    // One face-down card of the hand takes the card's face and flies off.
    void ThrowCardToTable(const Card& card, int32_t count);
};
