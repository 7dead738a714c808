#pragma once

#include "cardgame/cards/ICardDealerListener.h"

class IGameDataProvider;
class IPlayerDirector;

// Hands each dealt card to its seat through the player director that the
// match record held when the listener was made.
class CardDealerListener : public ICardDealerListener {
public:
    explicit CardDealerListener(IGameDataProvider& gameDataProvider);

    // The kept director's ReceiveTableObject; nothing without a director.
    void ReceiveCard(const Card& card, IPlayer* player) override;

private:
    IPlayerDirector* _playerDirector;
};
