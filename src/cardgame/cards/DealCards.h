#pragma once

#include <any>
#include <memory>
#include <vector>

#include "cardgame/records/Card.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

class ICardDealerListener;
class IGameDataProvider;
class IPlayer;
class IPlayerDirector;
class IViewDirector;
namespace engine {
class GameObject;
}  // namespace engine

// Base of the deal of a round. It fixes the operations the game's deal
// overrides (the deal, the immediate deal after a reconnect, the first
// discard, the tidy-up) and gives them two tools: a card object made from
// the card template, and one dealt card handed to a seat through the
// match's card-dealer listener. The counts, order and timing of a deal are
// the game's. Main thread only.
class DealCards : public engine::Component {
public:
    // The card's object template, set in the template.
    engine::AssetRef<engine::Template> _cardAsset;

    // Completes at once here. The context is the game's (the match record).
    virtual engine::Task<void> StartDealCards(const std::any& context, bool fromReconnect = false);
    // Does nothing here.
    virtual void DestroyDealCards();
    // StartDealCards(record, true) as a General task "StartDealCards"; the
    // reconnect answer is not read here. Owned by the component.
    virtual engine::Task<void> ImmediateDeal(
        IGameDataProvider* gameDataProvider,
        std::shared_ptr<ReconnectCommandDTO> reconnectCommandDto);
    // Completes at once here.
    virtual engine::Task<void> DoFirstDiscard();

protected:
    // A new card object under the table's back canvas (a General task
    // "GetCardObjectDealCards"); null when the template does not load. The
    // card and index are not read: the caller gives the object its card.
    engine::Task<engine::GameObject*> CreateCard(const Card& card, int32_t playerIndex);
    // Deals one card to player: the client's seat gets a copy of the first
    // card of hand, which is removed from it; another seat an empty card,
    // and its list is not read. The card goes to _cardDealerListener (it is
    // dropped without one). A client's empty hand logs an Error and deals
    // nothing. fromReconnect is not read here.
    void PassSingleCardToPlayer(IPlayer* player, std::vector<Card>& hand,
                                bool fromReconnect = false);

    // Filled by the subclass from the match record before it deals.
    ICardDealerListener* _cardDealerListener = nullptr;
    IPlayerDirector* _playerDirector = nullptr;
    IViewDirector* _viewDirector = nullptr;

private:
    engine::Task<engine::GameObject*> GetCardObject();
    engine::Task<void> ImmediateDealBody(IGameDataProvider* gameDataProvider);
};
