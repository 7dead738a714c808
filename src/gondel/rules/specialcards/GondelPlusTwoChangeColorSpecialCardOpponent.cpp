/*
 * Shows the opponent's colour change on a card that counts as a plus-two, then reveals it and runs
 * a plus-two helper's post step. ShowAsPlusTwo returns the card's earlier data, which is put back
 * once the visible steps are over, both here and in the last-card path.
 */
#include "gondel/rules/specialcards/GondelPlusTwoChangeColorSpecialCardOpponent.h"

#include "cardgame/cards/BaseCardPresenter.h"

engine::Task<std::optional<Card>> GondelPlusTwoChangeColorSpecialCardOpponent::DoChangeColorCard() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    std::optional<Card> saved = ShowAsPlusTwo();
    auto base = GondelChangeColorSpecialCardOpponent::ActivateCardFunctionPostCommand();
    co_await base;
    co_return saved;
}

engine::Task<void> GondelPlusTwoChangeColorSpecialCardOpponent::ActivateCardFunctionPostCommand() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    const std::optional<Card> saved = co_await DoChangeColorCard();
    PlusTwoSpecialCard = std::make_shared<GondelPlusTwoSpecialCard>(2);
    // The helper's post step reads accumulatedDraw from its own container, so this must be set
    // before that step runs.
    PlusTwoSpecialCard->DataContainer = DataContainer;
    if (BaseCardPresenter* card = DataContainer.Card.Get())
        card->RevealCard();
    std::shared_ptr<GondelPlusTwoSpecialCard> plusTwo = PlusTwoSpecialCard;
    co_await plusTwo->ActivateCardFunctionPostCommand();
    // Restored last, so the card keeps counting as a plus-two until the new total is placed.
    if (saved)
        RestoreCard(*saved);
}

void GondelPlusTwoChangeColorSpecialCardOpponent::LastCardSpecialBehaviorPostThrow() {
    // Shown as a plus-two of the answer's colour, its data its own.
    const std::optional<Card> saved = ShowAsPlusTwo();
    GondelChangeColorSpecialCardOpponent::LastCardSpecialBehaviorPostThrow();
    if (saved)
        RestoreCard(*saved);
}
