/*
 * Builds placement requests in two ways: one constructor derives the throw id from how the card
 * was played, the other takes it as given. SetThrowData holds the derivation and can be called
 * again later.
 */
#include "gondel/rules/cards/CardTablePlacementData.h"

CardTablePlacementData::CardTablePlacementData(
    std::string throwId, BaseCardPresenter* cardPresenter, const Card* lastCardPlayed,
    CardGestureType gestureType, bool isSpecialCard, int32_t accumulatedDraw, bool shouldRotate,
    std::vector<std::pair<std::string, int32_t>> additionalParams, bool isLastCard,
    bool shouldMitigateCardPile, bool shouldSkipThrow)
    : CardPresenter(cardPresenter), CardThrowId(std::move(throwId)) {
    // Relies on the initializer list: it reads CardPresenter, and for a tapped special card it
    // leaves CardThrowId as the constructor stored it.
    SetThrowData(gestureType, isSpecialCard, lastCardPlayed, isLastCard);
    ShouldRotate = shouldRotate;
    AdditionalParams = std::move(additionalParams);
    ShouldMitigateCardPile = shouldMitigateCardPile;
    AccumulatedDraw = accumulatedDraw;
    ShouldSkipThrow = shouldSkipThrow;
}

// Does not call SetThrowData, and leaves ShouldSkipThrow at its default, false.
CardTablePlacementData::CardTablePlacementData(
    std::string throwId, BaseCardPresenter* cardPresenter, int32_t accumulatedDraw,
    bool shouldRotate, std::vector<std::pair<std::string, int32_t>> additionalParams,
    bool shouldMitigateCardPile)
    : AccumulatedDraw(accumulatedDraw),
      AdditionalParams(std::move(additionalParams)),
      CardPresenter(cardPresenter),
      CardThrowId(std::move(throwId)),
      ShouldMitigateCardPile(shouldMitigateCardPile),
      ShouldRotate(shouldRotate) {}

void CardTablePlacementData::SetThrowData(CardGestureType gestureType, bool isSpecialCard,
                                          const Card* lastCardPlayed, bool isLastCard) {
    // Tested first, so the last card overrides both the gesture and a special card's own id.
    if (isLastCard) {
        CardThrowId = LAST_CARD_THROW;
        return;
    }
    if (gestureType == CardGestureType::None || gestureType == CardGestureType::Drag) {
        CardThrowId = REGULAR_THROW;
        return;
    }
    if (isSpecialCard)
        return;
    const BaseCardPresenter* presenter = CardPresenter.Get();
    const Card* card = presenter != nullptr ? presenter->Card() : nullptr;
    // With no previous card the throw is regular. Otherwise the Types must match: "R" onto "R" is
    // regular, "R" onto "B" excited. A presenter that is gone or has no card counts as a mismatch.
    if (lastCardPlayed == nullptr || (card != nullptr && lastCardPlayed->Type == card->Type))
        CardThrowId = REGULAR_THROW;
    else
        CardThrowId = EXCITED_THROW;
}
