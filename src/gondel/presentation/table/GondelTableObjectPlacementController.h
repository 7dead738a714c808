#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/table/TableObjectPlacementController.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "gondel/presentation/table/GondelTablePlacementSteps.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "gondel/rules/cards/ConsumeCard.h"

class GondelCardPresenter;
class GondelHand;

// The Gondel table's placement: every card that lands on the table flies
// onto the discard pile (or onto a special card's own spot), the pile keeps
// at most _maximumCardsInPile cards, and the draw pile is this controller's
// pile, which the view director hands out as the game's. The placement
// events are raised while the card is still flying. Its steps and fields are
// the shared GondelTablePlacementSteps. Main thread only.
class GondelTableObjectPlacementController : public TableObjectPlacementController,
                                             public GondelTablePlacementSteps {
public:
    // Set in the table's template: the card template the pile is rebuilt
    // from on reconnect.
    engine::AssetRef<engine::Template> _cardAsset;

    // obj is a CardTablePlacementData or a card presenter (a regular throw
    // that moves no penalty). Completes when the card has landed; a failure
    // of its throw reaches the caller after the events were raised.
    engine::Task<void> PlaceObjectOnTable(const std::any& obj, IPlayer* player,
                                          bool newCardPlaceOnTable,
                                          std::function<void()> onObjectPlaced) override;
    // The discard spot, whoever the player.
    engine::RectTransform* GetPlayedObjectTargetPosition(IPlayer* player) override;
    void AddConsumableObject(BaseCardPresenter* obj) override;
    BaseCardPresenter* GetConsumableObject() override;
    engine::RectTransform* GetConsumableObjectDeckPosition() override;
    // Nothing to clear: completes at once without calling the callback.
    engine::Task<void> DisposeObjectsFromTable(IPlayer* winnerPosition,
                                               std::function<void()> callback,
                                               std::shared_ptr<DTO> dto) override;
    // Destroys the discard pile's cards and empties the draw pile.
    void DestroyTableObjects() override;
    // For a Gondel reconnect record: the table cleared, the draw pile
    // reconnected, and the record's discard pile rebuilt card by card in
    // list order (the last on top) as the card template loads. Any other
    // record: an Error line and nothing changes.
    void Reconnect(std::shared_ptr<ReconnectCommandDTO> dto,
                   const std::vector<IPlayer*>& players) override;
    engine::Component* GetConsumableDeck() override;
    bool IsConsumeCardDeck() const override { return true; }

    // The top living card of the discard pile as its text ("R7"); "" for an
    // empty pile.
    std::string GetFirstDiscardCard() const;
    // The throw of the card placed last ("RegularThrow", "LastCard", a
    // special card's id); "" before the first.
    const std::string& LastThrowId() const { return m_lastThrowId; }

private:
    engine::Task<void> Place(CardTablePlacementData data, IPlayer* player, bool newCardPlaceOnTable,
                             std::function<void()> onObjectPlaced);
    engine::Task<void> RebuildDiscardPile(std::vector<Card> cards);

    std::string m_lastThrowId;
};
