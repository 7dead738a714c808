#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/cards/DealCards.h"
#include "cardgame/records/Card.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "gondel/flow/cards/GondelDealCardsData.h"

class DiscardAnimation;
class GondelDealAnimation;
class IGameDataProvider;
class IPlayer;
namespace engine {
class GameObject;
}  // namespace engine

// The deal of a Gondel round from the round record "G2": the client's hand
// and as many hidden cards for the opponent go to the seats at once, the
// opening shuffle and deal play, the draw pile is laid out, the hands are
// revealed, and the pre-game booster cards of the hand follow one by one
// through the booster-deal view. DoFirstDiscard then flies the discard
// pile's first card from the draw pile to the table. After a reconnect
// (ImmediateDeal with "G8") the hands are placed without any animation.
//
// The seats end up holding exactly the cards of the record: each selected
// booster symbol takes at most one card of the hand, the cards it takes are
// dealt after the reveal and every other card at once in hand order; without
// a booster-deal view the booster cards go into the hand directly. A
// template without the component it must hold is skipped with an Error line
// naming both, and the deal goes on.
//
// Every wait belongs to the component. Main thread only.
class GondelDealCards : public DealCards {
public:
    // Whether the game root has a pre-game controller, asked anew at each
    // deal; unset, there is none and every card is dealt as a regular one.
    // Per world; set by the game's root.
    static std::function<bool()>& HasPreGameController();

    // Set in the template.
    engine::AssetRef<engine::Template> _dealCardsReference;
    engine::AssetRef<engine::Template> _deckCardReference;
    int32_t _drawDeckSize = 0;
    engine::AssetRef<engine::Template> _firstDiscardReferrence;
    engine::AssetRef<engine::Template> _dealBoosterCardsReference;

    // The deal; the context must be a GondelDealCardsData. Owned by the
    // component.
    engine::Task<void> StartDealCards(const std::any& context, bool fromReconnect = false) override;
    // Destroys the deal-animation object, if any.
    void DestroyDealCards() override;
    // A Gondel "G8" whose hand holds a card: the deal from reconnect
    // ("ImmediateDeal", General); anything else deals nothing.
    engine::Task<void> ImmediateDeal(
        IGameDataProvider* gameDataProvider,
        std::shared_ptr<ReconnectCommandDTO> reconnectCommandDto) override;
    // Flies the round's first discard to the client's played-card target
    // and places it on the table (not awaited). Owned by the component.
    engine::Task<void> DoFirstDiscard() override;

    // For each symbol in order, the first card of the hand not taken yet
    // whose text is the symbol; a symbol without one adds nothing (Info
    // line). The hand is not changed.
    static std::vector<Card> GetBoosterCardsFromHand(const std::vector<Card>& playerHand,
                                                     const std::vector<std::string>& symbols);
    // The next booster card to the client, then its deck revealed at once.
    void AddBoosterCardToHand(IPlayer* clientPlayer, std::vector<Card>& boostersCards,
                              bool fromReconnect);
    // Loads and shows the booster-deal object under the table and awaits its
    // view, which calls onCardArrivedToHand per card; true when the view ran.
    // False at once, the callback not called, when the object does not load
    // (Error line) or has no booster-deal view (Error line naming it).
    engine::Task<bool> CreateDealBoostersObject(IPlayer* clientPlayer,
                                                std::vector<Card> boostersCards,
                                                std::function<void()> onCardArrivedToHand);
    // Lays out _drawDeckSize face-down cards on the draw pile; fire and
    // forget (owned by the component).
    void CreateDrawDeck();
    // The shuffle and deal animation between the two seats.
    engine::Task<void> VisualDealCards(IPlayer* clientPlayer, IPlayer* opponentPlayer);

    GondelDealAnimation* DealAnimation() const { return _gondelDealAnimationHandler.Get(); }
    DiscardAnimation* FirstDiscardAnimation() const { return _firstDiscardAnimations.Get(); }
    engine::GameObject* DealBoosterCardsObject() const { return _dealBoosterCardsObject.Get(); }

private:
    engine::Task<void> StartDealCardsBody(std::any context, bool fromReconnect);
    engine::Task<void> ImmediateDealBody(IGameDataProvider* gameDataProvider,
                                         std::shared_ptr<GondelReconnectCommandDTO> record);
    engine::Task<void> DoFirstDiscardBody();
    engine::Task<void> CreateDrawDeckBody();
    engine::Task<void> VisualDealCardsBody(IPlayer* clientPlayer, IPlayer* opponentPlayer);
    engine::Task<bool> CreateDealBoostersObjectBody(IPlayer* clientPlayer,
                                                    std::vector<Card> boostersCards,
                                                    std::function<void()> onCardArrivedToHand);
    // The booster cards of the deal, dealt by the view or else directly.
    engine::Task<void> DealBoosterCards(IPlayer* clientPlayer,
                                        std::shared_ptr<std::vector<Card>> boosters,
                                        bool fromReconnect);

    IGameDataProvider* _gameDataProvider = nullptr;
    engine::Ref<engine::GameObject> _dealCardsObject;
    engine::Ref<GondelDealAnimation> _gondelDealAnimationHandler;
    engine::Ref<engine::GameObject> _firstDiscardObject;
    engine::Ref<DiscardAnimation> _firstDiscardAnimations;
    engine::Ref<engine::GameObject> _dealBoosterCardsObject;
};
