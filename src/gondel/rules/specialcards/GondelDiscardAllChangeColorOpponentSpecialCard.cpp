/*
 * Chains two behaviours over one played card: the colour behaviour shows the pick, then the
 * discard behaviour throws the listed cards. Both get this card's DataContainer, so they work on
 * the same card and answer. The card's value is swapped for the duration, and the data saved
 * beforehand are put back after the discard.
 */
#include "gondel/rules/specialcards/GondelDiscardAllChangeColorOpponentSpecialCard.h"

#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/specialcards/GondelDiscardAllOpponentSpecialCardUnskippable.h"

std::string GondelDiscardAllChangeColorOpponentSpecialCard::SetKeyedAssetKey() {
    return GondelChangeColorSpecialCard().GetChangeColorSpecialCardKeyedAssetKey();
}

std::shared_ptr<GondelChangeColorSpecialCardOpponent>
GondelDiscardAllChangeColorOpponentSpecialCard::GetChangeColorSpecialCard() {
    return std::make_shared<GondelChangeColorSpecialCardOpponent>();
}

engine::Task<void>
GondelDiscardAllChangeColorOpponentSpecialCard::ActivateCardFunctionPostCommand() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    _changeColorSpecialCard = GetChangeColorSpecialCard();
    _changeColorSpecialCard->DataContainer = DataContainer;
    // The last card is redrawn in the type it already has; the answer's colour is not read on this
    // path and no cards are discarded.
    if (IsGameLastCard()) {
        if (const std::optional<Card> played = PlayedCard()) {
            CardUsageData = played->Type;
            _changeColorSpecialCard->CardUsageData = CardUsageData;
            _changeColorSpecialCard->ChangeCardVisuals(*played);
        }
        co_return;
    }
    // From here until the restore below, the card still counts as GetNewValueForCardColoring, so
    // the discard runs with that value.
    const std::optional<Card> saved = co_await DoChangeColorCard();
    discardAllSpecialCard = std::make_shared<GondelDiscardAllOpponentSpecialCardUnskippable>();
    discardAllSpecialCard->DataContainer = DataContainer;
    std::shared_ptr<GondelDiscardAllOpponentSpecialCard> discard = discardAllSpecialCard;
    try {
        co_await discard->ActivateCardFunctionPostCommand();
    } catch (...) {
        // A discard that throws must not leave the swapped value on the card, so the data go back
        // before the exception travels on.
        if (saved)
            RestoreCard(*saved);
        throw;
    }
    if (saved)
        RestoreCard(*saved);
}

engine::Task<std::optional<Card>>
GondelDiscardAllChangeColorOpponentSpecialCard::DoChangeColorCard() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    std::optional<Card> saved = PlayedCard();
    if (!saved)
        co_return saved;
    // Only the value changes, for example to "DA"; the type stays, and saved keeps the original
    // for the caller.
    Card shown = *saved;
    shown.Value = GetNewValueForCardColoring();
    RestoreCard(shown);
    if (BaseCardPresenter* card = DataContainer.Card.Get())
        card->RevealCard();
    std::shared_ptr<GondelChangeColorSpecialCardOpponent> colour = _changeColorSpecialCard;
    co_await colour->ActivateCardFunctionPostCommand();
    // Empty means the colour behaviour stopped before showing a pick, and the card keeps its look.
    if (!colour->CardUsageData.empty()) {
        CardUsageData = colour->CardUsageData;
        // The data are read afresh so that ChangeCardVisuals restores the swapped value, not the
        // original: with "B" the face becomes "B" while the value stays "DA" for the discard.
        if (const std::optional<Card> now = PlayedCard())
            colour->ChangeCardVisuals(*now);
    }
    co_return saved;
}

void GondelDiscardAllChangeColorOpponentSpecialCard::LastCardSpecialBehaviorPostThrow() {
    if (!std::dynamic_pointer_cast<GondelPlayCardCommandDTO>(DataContainer.PlayCardCommandDto))
        return;
    // The handler makes a fresh behaviour for the last card, so the colour
    // behaviour is made here when the post step did not make it.
    if (!_changeColorSpecialCard) {
        _changeColorSpecialCard = GetChangeColorSpecialCard();
        _changeColorSpecialCard->DataContainer = DataContainer;
    }
    // The colour behaviour validates the answer; if it finds no colour, its CardUsageData is
    // copied over unchanged.
    _changeColorSpecialCard->LastCardSpecialBehaviorPostThrow();
    CardUsageData = _changeColorSpecialCard->CardUsageData;
}
