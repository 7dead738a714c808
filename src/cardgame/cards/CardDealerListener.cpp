/*
 * Forwards dealt cards to the director pointer read once at construction; a director the provider
 * gets later is not picked up.
 */
#include "cardgame/cards/CardDealerListener.h"

#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/table/IGameDataProvider.h"

CardDealerListener::CardDealerListener(IGameDataProvider& gameDataProvider)
    : _playerDirector(gameDataProvider.PlayerDirector()) {}

void CardDealerListener::ReceiveCard(const Card& card, IPlayer* player) {
    if (_playerDirector != nullptr)
        _playerDirector->ReceiveTableObject(card, player);
}
