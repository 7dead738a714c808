#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/cards/CardDeck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Task.h"
#include "gondel/presentation/animations/GondelConsumeCardAnimation.h"
#include "gondel/rules/cards/ConsumeCard.h"

struct GondelDrawCardHighlightData;

// The Gondel draw pile: the pile with a floating deck beside it that holds
// the cards of the accumulated draw penalty under a "+N" counter, and an
// arrow pointing at the pile while the client may draw. Cards taken from
// the pile come from the floating deck first. Every card of either deck
// reports a tap as a draw.
//
// The amount given to SetCardsOnFloatingDeck: MINUS_ONE changes nothing,
// MINUS_TWO returns the floating cards to the pile at once, 0 removes the
// counter and leaves the cards, a positive amount is the penalty now in
// force. One move runs at a time (IsAnimating). Main thread only.
class GondelConsumeCard : public ConsumeCard {
public:
    static constexpr int32_t MINUS_ONE = -1;
    static constexpr int32_t MINUS_TWO = -2;
    // Seconds a move waits for an earlier one.
    static constexpr float CONSUME_CARD_ANIM_TIMEOUT = 5.0f;

    // Set in the template.
    engine::Ref<engine::GameObject> _arrowIndicator;
    // The arrow's anchored height while a penalty of two or more floats.
    float _arrowIndicatorYPosFloatingDeckState = 385;
    float _arrowIndicatorYPosRegularState = 215;
    // The pose given to a card moved between the decks.
    engine::Vector3 _cardAnchoredPosition;
    engine::Vector3 _cardScale{1, 1, 1};
    engine::Ref<GondelConsumeCardAnimation> _consumeCardAnimation;
    engine::Ref<CardDeck> _floatingCardDeck;

    void AddCard(BaseCardPresenter* obj) override;
    // The floating deck's next card while it holds any, else the pile's;
    // either way without its tap handler.
    BaseCardPresenter* GetCard() override;
    // The arrow (for the game's record), then the highlight.
    void HighlightDeck(const DrawCardHighlightData& highlightData, bool force) override;
    // Clears the floating deck, shows the depth image, tops the pile up, and
    // for a Gondel reconnect record starts showing its accumulated draw.
    void Reconnect(std::shared_ptr<DTO> dto) override;
    void DestroyCards() override;

    // Every card of the deck raises OnDrawClicked when tapped (once).
    void RegisterCardsClick(CardDeck* deck);
    void UnRegisterCardsClick(CardDeck* deck);
    // When showArrow, the arrow at the regular height for an accumulated
    // draw below 2, else at the floating height; shown exactly when
    // showArrow.
    void SetArrowState(const GondelDrawCardHighlightData& highlightData, bool showArrow);
    // Ends any move's mark, empties the floating deck, removes the counter.
    void DestroyFloatingDeck();
    // Removes the "+N" counter at once.
    void DiscardPlusTwoView();
    // Shows the amount (see the class comment). Waits up to
    // CONSUME_CARD_ANIM_TIMEOUT for an earlier move; a wait that times out
    // fails with std::runtime_error and leaves the decks as they were.
    engine::Task<void> SetCardsOnFloatingDeck(int32_t amountOfAccumulatedCards, bool fromReconnect);
    // Moves up to numberOfCards cards from fromDeck to toDeck (the pile is
    // topped up after each), then, when shouldAnimate, plays the penalty
    // animation with them and the amount.
    engine::Task<void> MoveCardFromDrawToFloatingDeck(int32_t numberOfCards, CardDeck* fromDeck,
                                                      CardDeck* toDeck,
                                                      int32_t amountOfAccumulatedCards,
                                                      bool shouldAnimate, bool fromReconnect);

protected:
    void Created() override;
    void Destroyed() override;

private:
    engine::Task<void> ShowOnFloatingDeck(int32_t amountOfAccumulatedCards, bool fromReconnect);
    engine::Task<void> MoveCards(int32_t numberOfCards, engine::Ref<CardDeck> fromDeck,
                                 engine::Ref<CardDeck> toDeck, int32_t amountOfAccumulatedCards,
                                 bool shouldAnimate, bool fromReconnect);
    // The card loses its tap handler on the way out.
    BaseCardPresenter* Unregistered(BaseCardPresenter* card);
};
