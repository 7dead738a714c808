/*
 * Brings played cards onto the discard pile and restores the table after a reconnect. A placement
 * is first turned into CardTablePlacementData; Place then updates the draw pile's penalty,
 * prepares the target and the discard pile, starts the throw, raises the events and waits for the
 * landing. Reconnect clears the table before refilling it, and its discard pile grows in a
 * background task. Both paths work on the draw pile and card list inherited from
 * GondelTablePlacementSteps.
 */
#include "gondel/presentation/table/GondelTableObjectPlacementController.h"

#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "gondel/flow/match/GondelGameUtils.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelCardView.h"
#include "gondel/rules/cards/GondelConsumeCard.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"

engine::Task<void> GondelTableObjectPlacementController::PlaceObjectOnTable(
    const std::any& obj, IPlayer* player, bool newCardPlaceOnTable,
    std::function<void()> onObjectPlaced) {
    // obj is converted before the coroutine starts, so the caller's reference need not outlive
    // this call.
    return Run(&GondelTableObjectPlacementController::Place, this, PlacementDataOf(obj), player,
               newCardPlaceOnTable, std::move(onObjectPlaced));
}

engine::Task<void> GondelTableObjectPlacementController::Place(
    CardTablePlacementData data, IPlayer* player, bool newCardPlaceOnTable,
    std::function<void()> onObjectPlaced) {
    if (auto* pile = dynamic_cast<GondelConsumeCard*>(consumeCard.Get())) {
        // An empty hand with a penalty of 2 or more discards the plus-two view. The same penalty
        // with cards left in hand, or with no player, goes to the floating deck instead, as does a
        // penalty of 0 or 1.
        if (player != nullptr && player->GetPlayerHand().empty() && data.AccumulatedDraw >= 2)
            pile->DiscardPlusTwoView();
        else
            engine::Forget(pile->SetCardsOnFloatingDeck(data.AccumulatedDraw, false),
                           "GondelConsumeCard.SetCardsOnFloatingDeck");
    }
    auto* card = dynamic_cast<GondelCardPresenter*>(data.CardPresenter.Get());
    // The penalty above has been handled by now even when there is no card to throw; in that case
    // no event is raised and onObjectPlaced is not called.
    if (card == nullptr || card->Card() == nullptr)
        co_return;
    // A missing player is treated as the opponent's side.
    const bool isClient = player != nullptr && player->IsClient();
    const PlacementIds ids = IdsOf(data, *card, isClient);
    // Stored before the throw starts, so LastThrowId already names this card while it flies.
    m_lastThrowId = ids.throwId;
    engine::Ref<engine::RectTransform> target(GetTargetPosition(ids, *card, data, true));
    UpdateDiscardPile(card, data.ShouldMitigateCardPile, true);

    // Card and target are held as Refs because either may be destroyed while the throw is
    // suspended; the raw pointer is not used after the first wait.
    engine::Ref<GondelCardPresenter> flying(card);
    engine::Task<bool> typedThrow = TryThrowAnimation(ids.placementId, flying, target, data);
    // Listeners hear of the card while it is still in the air.
    if (newCardPlaceOnTable)
        InvokeOnTableObjectPlacement(card, isClient);
    if (onObjectPlaced)
        onObjectPlaced();
    const bool typed = co_await TaskUtils::DoTask(std::move(typedThrow), "TryThrowAnimation",
                                                  TaskType::Animation, true);
    // False means that no special throw took the card, so the regular one brings it to the same
    // target. A failure of the special throw leaves through the co_await above and does not reach
    // this fallback.
    if (!typed)
        co_await TaskUtils::DoTask(DoRegularThrow(flying, target, data.ShouldRotate),
                                   "RegularThrow", TaskType::Animation, true);
}

engine::RectTransform* GondelTableObjectPlacementController::GetPlayedObjectTargetPosition(
    IPlayer* /*player*/) {
    return _cardsPosition.Get();
}

void GondelTableObjectPlacementController::AddConsumableObject(BaseCardPresenter* obj) {
    // The qualified name is needed: an unqualified call would pick this override again and recurse
    // without end. The two methods below do the same.
    GondelTablePlacementSteps::AddConsumableObject(obj);
}

BaseCardPresenter* GondelTableObjectPlacementController::GetConsumableObject() {
    return GondelTablePlacementSteps::GetConsumableObject();
}

engine::RectTransform* GondelTableObjectPlacementController::GetConsumableObjectDeckPosition() {
    return GondelTablePlacementSteps::GetConsumableObjectDeckPosition();
}

engine::Task<void> GondelTableObjectPlacementController::DisposeObjectsFromTable(
    IPlayer* /*winnerPosition*/, std::function<void()> /*callback*/, std::shared_ptr<DTO> /*dto*/) {
    return engine::CompletedTask();
}

void GondelTableObjectPlacementController::DestroyTableObjects() {
    DestroyPiles();
}

void GondelTableObjectPlacementController::Reconnect(std::shared_ptr<ReconnectCommandDTO> dto,
                                                     const std::vector<IPlayer*>& /*players*/) {
    // The cast also gives null for a null dto, and the test stands before any clearing, so a wrong
    // record leaves the table as it was.
    auto record = std::dynamic_pointer_cast<GondelReconnectCommandDTO>(dto);
    if (!record) {
        DebugLogUtils::Log("Cannot init gondel table because dto is not GondelReconnectCommandDTO",
                           LoggingLevel::Error);
        return;
    }
    // Must come before the draw pile's Reconnect, as clearing also empties that pile and would
    // wipe the restored state.
    DestroyTableObjects();
    if (ConsumeCard* pile = consumeCard.Get())
        pile->Reconnect(record);
    if (!record->DiscardPile.IsEmpty())
        engine::Forget(Run(&GondelTableObjectPlacementController::RebuildDiscardPile, this,
                           record->DiscardPile.Cards),
                       "GondelTableObjectPlacementController.Reconnect");
}

engine::Task<void> GondelTableObjectPlacementController::RebuildDiscardPile(
    std::vector<Card> cards) {
    // One card is awaited at a time because loads running side by side could finish in any order.
    // The list R7, B3 therefore leaves B3 on top.
    for (const Card& text : cards) {
        engine::GameObject* object = co_await TaskUtils::DoTask(
            GondelGameUtils::CreateCard(
                _cardAsset, CameraService::CurrentCanvasTransform(RenderModeType::Back)),
            "GondelGameUtils.CreateCard", TaskType::General, true);
        auto* card =
            object != nullptr ? object->GetComponentInChildren<GondelCardPresenter>() : nullptr;
        engine::RectTransform* rect = card != nullptr ? card->Rect() : nullptr;
        // Read anew for each card, since the spot may have gone during the wait.
        engine::RectTransform* spot = _cardsPosition.Get();
        if (rect == nullptr || spot == nullptr)
            continue;
        const float tilt = RandomTilt();
        card->InitView(text);
        card->RevealCard();
        card->SetCardStaticState(true);
        rect->SetParent(spot, engine::KeepWorld::No);
        // The reparenting does not keep the world placement, so position, angle and scale are all
        // set afresh relative to the spot.
        rect->SetAnchoredPosition3D(engine::Vector3::Zero());
        rect->SetLocalEulerAngles({0, 0, tilt});
        rect->SetLocalScale(engine::Vector3::One() * _cardSizeOnTableMultiplier);
        // The end of the list is the top of the pile, which GetFirstDiscardCard relies on.
        _cards.emplace_back(card);
    }
}

std::string GondelTableObjectPlacementController::GetFirstDiscardCard() const {
    // Walks from the top down past entries whose card is gone or has no data: for R7, B3 and a
    // destroyed card, the result is "B3".
    for (auto it = _cards.rbegin(); it != _cards.rend(); ++it)
        if (const GondelCardPresenter* card = it->Get(); card != nullptr && card->Card() != nullptr)
            return card->Card()->ToString();
    return {};
}

engine::Component* GondelTableObjectPlacementController::GetConsumableDeck() {
    return consumeCard.Get();
}
