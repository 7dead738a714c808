/*
 * Supplies the basic steps of a deal: running it at once after a reconnect, creating a card object
 * from the keyed asset and passing one card to a player through the listener. StartDealCards and
 * DoFirstDiscard finish immediately without effect here, so ImmediateDeal only awaits the former.
 */
#include "cardgame/cards/DealCards.h"

#include <utility>

#include "cardgame/cards/ICardDealerListener.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/GameObject.h"

engine::Task<void> DealCards::StartDealCards(const std::any& /*context*/, bool /*fromReconnect*/) {
    co_return;
}

void DealCards::DestroyDealCards() {}

engine::Task<void> DealCards::ImmediateDeal(
    IGameDataProvider* gameDataProvider,
    std::shared_ptr<ReconnectCommandDTO> /*reconnectCommandDto*/) {
    return Run(&DealCards::ImmediateDealBody, this, gameDataProvider);
}

engine::Task<void> DealCards::ImmediateDealBody(IGameDataProvider* gameDataProvider) {
    // The any holds exactly an IGameDataProvider*, so a reader must cast to that type; true marks
    // the deal as a reconnect.
    co_await TaskUtils::DoTask(StartDealCards(std::any(gameDataProvider), true), "StartDealCards",
                               TaskType::General);
}

engine::Task<void> DealCards::DoFirstDiscard() {
    co_return;
}

engine::Task<engine::GameObject*> DealCards::CreateCard(const Card& /*card*/,
                                                        int32_t /*playerIndex*/) {
    return TaskUtils::DoTask(Run(&DealCards::GetCardObject, this), "GetCardObjectDealCards",
                             TaskType::General);
}

engine::Task<engine::GameObject*> DealCards::GetCardObject() {
    std::shared_ptr<engine::Template> card =
        co_await TaskUtils::DoTask(KeyedAssetsUtils::LoadKeyedAssetReference(_cardAsset),
                                   "LoadKeyedAssetReferenceDealCards", TaskType::LoadKeyedAsset);
    // Awaiting callers must expect a null object when the asset does not load.
    if (!card) {
        DebugLogUtils::Log("Cqnt load card", LoggingLevel::Debug);
        co_return nullptr;
    }
    co_return card->Instantiate(CameraService::CurrentCanvasTransform(RenderModeType::Back));
}

void DealCards::PassSingleCardToPlayer(IPlayer* player, std::vector<Card>& hand,
                                       bool /*fromReconnect*/) {
    if (player == nullptr)
        return;
    // A player other than the client receives this default card, and the hand list stays
    // untouched.
    Card dealt;
    if (player->IsClient()) {
        // Taking the first card of an empty list would read past its end.
        if (hand.empty()) {
            DebugLogUtils::Log("No card left to deal to the client", LoggingLevel::Error);
            return;
        }
        // Copied before the erase, which destroys the front element. The result is a new object,
        // so a deck finds its presenter by value and not by identity.
        dealt = Card(hand.front().Value, hand.front().Type);
        hand.erase(hand.begin());
    }
    if (_cardDealerListener != nullptr)
        _cardDealerListener->ReceiveCard(dealt, player);
}
