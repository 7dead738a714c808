#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "gondel/presentation/animations/SpecialCardDiscardAllPresenter.h"
#include "gondel/rules/specialcards/GondelSpecialCardWithMvp.h"

class BaseCardPresenter;
class CardTablePlacementData;
class GondelPlayer;
class IViewDirector;

// The client's discard-all card: the play goes out at once while the hand's
// cards of the played colour (and of its matching colour from the card art)
// fly one by one onto the table and the effect counts them; the post step
// waits for that sequence. A card with nothing to discard plays like a basic
// card. Subclasses choose which colours go. Main thread only.
class GondelDiscardAllSpecialCard : public GondelSpecialCardWithMvp {
public:
    static constexpr const char* DISCARDED_CARD_THROW = "DiscardedCard";
    static constexpr const char* CARD_COUNT_PARAM = "CardCount";
    static constexpr const char* TO_DISCARD_PILE_THROW = "DAToDiscardPile";
    static constexpr int32_t DELAY_BEFORE_REMOVAL_MS = 350;
    static constexpr int32_t DELAY_BETWEEN_CARDS_MS = 200;
    static constexpr int32_t POST_WAIT_LIMIT_MS = 10000;

    GondelDiscardAllSpecialCard() = default;

    // The discard sequence.
    engine::Task<void> ActivateCardFunctionPreCommand() override;
    // Waits for the sequence, at most POST_WAIT_LIMIT_MS of frame time; past
    // that it fails with a time-out.
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    bool IsPendingCommand() const override { return false; }
    // True when nothing would be discarded (and the card is not the game's
    // last card).
    bool ShouldSkipThrow() const override;
    std::string SetKeyedAssetKey() override { return "DiscardAllSpecialCard"; }

    // The number of cards to discard; the list is collected on the first
    // call and kept.
    virtual int32_t GetCardsToThrowAndReturnAmount(BaseCardPresenter* playCard,
                                                   GondelPlayer* gondelPlayer) const;
    virtual std::vector<BaseCardPresenter*> GetCardsFromPlayer(BaseCardPresenter* playCard,
                                                               GondelPlayer* gondelPlayer) const;
    // With ShouldPlaceOnTable, the played card onto the table (not awaited).
    virtual void PlaceCardOnTable(BaseCardPresenter* playCard, IViewDirector* viewDirector,
                                  GondelPlayer* gondelPlayer);
    virtual engine::Task<void> RemoveAllCardsFromPlayer(
        BaseCardPresenter* discardCard, IViewDirector* viewDirector, GondelPlayer* gondelPlayer,
        SpecialCardDiscardAllPresenter* discardAllPresenter);

    engine::Task<void> DoDiscardAllSequence();
    // True when it failed ("discardAllPresenter null").
    engine::Task<bool> GetDiscardCardPresenter();
    // True when the play cannot be discarded from (logged); the out-values
    // are set only when it passes.
    bool CheckParameters(BaseCardPresenter*& playCard, GondelPlayer*& gondelPlayer,
                         IViewDirector*& viewDirector) const;

    bool IsAnimating() const { return _isAnimating; }

    bool ShouldPlaceOnTable = true;
    int32_t DELAY_BEFORE_LAST_CARD_INCREMENT = 450;

protected:
    // The hand's cards of those colours, colour after colour, each in the
    // hand's sorted order.
    static std::vector<BaseCardPresenter*> CardsOfColors(GondelPlayer& gondelPlayer,
                                                         std::initializer_list<const char*> colors);
    // Places the request for the seat without waiting.
    static void Place(IViewDirector& viewDirector, const CardTablePlacementData& placement,
                      GondelPlayer* gondelPlayer, bool newCard,
                      std::function<void()> onPlaced = nullptr);
    // The played card to the discard pile, then the counter's last step.
    engine::Task<void> SendToDiscardPile(BaseCardPresenter* discardCard,
                                         IViewDirector* viewDirector, GondelPlayer* gondelPlayer,
                                         bool shouldMitigate, bool newCard);

    bool _isAnimating = false;
    // Collected once per behaviour (see GetCardsToThrowAndReturnAmount).
    mutable std::vector<engine::Ref<BaseCardPresenter>> _removedBaseCardPresenters;
    mutable bool _collected = false;
    engine::Ref<SpecialCardDiscardAllPresenter> _specialCardComp;

private:
    engine::Task<void> RunSequence(BaseCardPresenter* playCard, GondelPlayer* gondelPlayer,
                                   IViewDirector* viewDirector);
};
