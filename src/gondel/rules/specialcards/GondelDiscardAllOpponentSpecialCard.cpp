/*
 * Plays the opponent's discard from the card list in the server's answer rather than from the
 * hand. The post step starts the inherited sequence, and the overrides here supply the number of
 * cards, the reveal of the played card and the throws. RemoveAllCardsFromPlayer throws the listed
 * cards one at a time through ThrowCardToTable, then sends everything to the discard pile.
 */
#include "gondel/rules/specialcards/GondelDiscardAllOpponentSpecialCard.h"

#include <memory>
#include <vector>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/players/GondelPlayer.h"

namespace {

// Null when there is no answer or it is of another type, so callers must test it. The container
// keeps ownership.
const GondelPlayCardCommandDTO* GondelRecord(const SpecialCardDataContainer& container) {
    return dynamic_cast<const GondelPlayCardCommandDTO*>(container.PlayCardCommandDto.get());
}

}  // namespace

engine::Task<void> GondelDiscardAllOpponentSpecialCard::ActivateCardFunctionPostCommand() {
    if (ShouldSkipThrow())
        co_return;
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    co_await DoDiscardAllSequence();
}

// The list's last entry is not thrown, so four entries give 3. The empty case is handled apart, as
// it would otherwise give -1.
int32_t GondelDiscardAllOpponentSpecialCard::GetCardsToThrowAndReturnAmount(
    BaseCardPresenter* /*playCard*/, GondelPlayer* /*gondelPlayer*/) const {
    const GondelPlayCardCommandDTO* record = GondelRecord(DataContainer);
    if (record == nullptr || record->PlayedCardData.PlayedCardData.empty())
        return 0;
    return static_cast<int32_t>(record->PlayedCardData.PlayedCardData.size()) - 1;
}

void GondelDiscardAllOpponentSpecialCard::PlaceCardOnTable(BaseCardPresenter* playCard,
                                                           IViewDirector* viewDirector,
                                                           GondelPlayer* gondelPlayer) {
    // The reveal comes before the base places the card, so it is already face up by then.
    if (ShouldPlaceOnTable && playCard != nullptr)
        playCard->RevealCard();
    GondelDiscardAllSpecialCard::PlaceCardOnTable(playCard, viewDirector, gondelPlayer);
}

engine::Task<void> GondelDiscardAllOpponentSpecialCard::RemoveAllCardsFromPlayer(
    BaseCardPresenter* discardCard, IViewDirector* viewDirector, GondelPlayer* gondelPlayer,
    SpecialCardDiscardAllPresenter* discardAllPresenter) {
    const GondelPlayCardCommandDTO* record = GondelRecord(DataContainer);
    if (record == nullptr) {
        DebugLogUtils::Log("PlayCardCommandDto is not gondelPlayCardCommandDto",
                           LoggingLevel::Debug);
        co_return;
    }
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    // A copy, because the last entry is dropped here and the answer itself must stay whole for
    // GetCardsToThrowAndReturnAmount.
    std::vector<Card> cards = record->PlayedCardData.PlayedCardData;
    if (!cards.empty())
        cards.pop_back();
    // The presenters may be destroyed during the delays, so they are held as Refs and fetched
    // again at each use.
    engine::Ref<BaseCardPresenter> played(discardCard);
    engine::Ref<SpecialCardDiscardAllPresenter> counter(discardAllPresenter);
    // Four entries mean three throws, numbered 0, 1 and 2, with a delay after each, the last
    // included. The counter goes up even when a throw found no table object.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Each card's numbered sound ("Discard1" to "Discard5") is its
        // flight's: played here too, it would sound twice.
        ThrowCardToTable(cards[i], static_cast<int32_t>(i));
        if (SpecialCardDiscardAllPresenter* presenter = counter.Get())
            presenter->IncreaseCounter();
        if (gondelPlayer != nullptr)
            gondelPlayer->RevealPlayerDeck(false, true, false);
        co_await Wait(DELAY_BETWEEN_CARDS_MS, "Discard all remove all cards of color delay");
    }
    // Reached with an empty list too, so the played card still goes to the pile.
    co_await SendToDiscardPile(played.Get(), viewDirector, gondelPlayer, true, true);
}

void GondelDiscardAllOpponentSpecialCard::ThrowCardToTable(const Card& card, int32_t count) {
    auto* seat = dynamic_cast<GondelPlayer*>(DataContainer.Player.Get());
    BaseCardPresenter* thrown = seat != nullptr ? seat->UseTableObject() : nullptr;
    // Without a seat or a free table object this card is skipped, and the caller's loop carries
    // on.
    if (thrown == nullptr)
        return;
    // This constructor takes the value first and the type second.
    thrown->InitView(Card(card.Value, card.Type));
    IGameDataProvider* provider = DataContainer.GameDataProvider;
    // Without a view director the card is not placed, but its shadow, the deck and the reveal are
    // still handled below.
    if (IViewDirector* director = provider != nullptr ? provider->ViewDirector() : nullptr) {
        const CardTablePlacementData placement(DISCARDED_CARD_THROW, thrown, -1, true,
                                               {{CARD_COUNT_PARAM, count}}, false);
        Place(*director, placement, seat, true);
    }
    thrown->HandleShadow(true, false);
    seat->RevealPlayerDeck(true, true, false);
    thrown->RevealCard();
}
