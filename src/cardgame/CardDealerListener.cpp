/*
 * Passes a dealt card on to the player director, which is fetched once at construction; without a
 * director the card is dropped silently.
 */
#include "cardgame/CardDealerListener.h"

#include "cardgame/IGameDataProvider.h"
#include "cardgame/IPlayerDirector.h"

CardDealerListener::CardDealerListener(IGameDataProvider& gameDataProvider)
    : _playerDirector(gameDataProvider.PlayerDirector()) {}

void CardDealerListener::ReceiveCard(const Card& card, IPlayer* player) {
    if (_playerDirector != nullptr)
        _playerDirector->ReceiveTableObject(card, player);
}
