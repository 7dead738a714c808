#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/table/TableObjectPlacementController.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "gondel/presentation/table/SpecialCardIdToRectTransformDictionary.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "gondel/rules/cards/ConsumeCard.h"

class GondelCardPresenter;
class GondelThrowCardAnimationDictionary;
class GondelHand;
struct DrawCardHighlightData;

// The Gondel table's placement: every card that lands on the table flies
// onto the discard pile (or onto a special card's own spot), the pile keeps
// at most _maximumCardsInPile cards, and the draw pile is this controller's
// pile, which the view director hands out as the game's. The placement
// events are raised while the card is still flying.
//
// The discard pile holds its cards weakly: one destroyed elsewhere is left
// out of every pile operation. Main thread only.
class GondelTableObjectPlacementController : public TableObjectPlacementController {
public:
    // Set in the table's template.
    // The discard pile's spot, default target of every played card.
    engine::Ref<engine::RectTransform> _cardsPosition;
    SpecialCardIdToRectTransformDictionary _specialCardIdToRectTransform;
    engine::Ref<ConsumeCard> consumeCard;
    // The throw catalogue's data asset.
    std::shared_ptr<engine::DataAsset> throwCardAnimationsDataSO;
    // The card template the pile is rebuilt from on reconnect.
    engine::AssetRef<engine::Template> _cardAsset;
    // Seconds of the regular throw, and its flight's ease.
    float _cardSpeed = 0.3f;
    engine::AnimationCurve _cardAnimCurveOnTable;
    float _cardSizeOnTableMultiplier = 1;
    // Degrees of the random tilt of a card on the pile, either way.
    float _cardRotationOnTableMaxOffset = 0;
    int32_t _maximumCardsInPile = 5;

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

    // The draw pile's highlight, never forced.
    void HighlightConsumeObject(const DrawCardHighlightData& highlightData);
    // The top living card of the discard pile as its text ("R7"); "" for an
    // empty pile.
    std::string GetFirstDiscardCard() const;
    // Destroys the oldest cards beyond _maximumCardsInPile.
    void MitigateCardsInPile();

    // The throw of the card placed last ("RegularThrow", "LastCard", a
    // special card's id); "" before the first.
    const std::string& LastThrowId() const { return m_lastThrowId; }
    // The discard pile, oldest first, top card last.
    const std::vector<engine::Ref<GondelCardPresenter>>& Cards() const { return _cards; }
    // The catalogue read from throwCardAnimationsDataSO (once); null without
    // one.
    GondelThrowCardAnimationDictionary* ThrowCatalogue();

private:
    engine::Task<void> Place(CardTablePlacementData data, IPlayer* player, bool newCardPlaceOnTable,
                             std::function<void()> onObjectPlaced);
    engine::RectTransform* GetTargetPosition(const std::string& throwId,
                                             const std::string& placementId,
                                             const GondelCardPresenter& card,
                                             const CardTablePlacementData& data) const;
    // The card joins the pile (static, without the hand's playability marks)
    // as its newest card.
    void UpdateDiscardPile(GondelCardPresenter* gondelCardPresenter, bool shouldMitigateCardPile);
    engine::Task<bool> TryThrowAnimation(std::string cardTypeId,
                                         engine::Ref<GondelCardPresenter> gondelCardPresenter,
                                         engine::Ref<engine::RectTransform> targetPosition,
                                         CardTablePlacementData placementData);
    engine::Task<void> DoRegularThrow(engine::Ref<GondelCardPresenter> gondelCardPresenter,
                                      engine::Ref<engine::RectTransform> targetPosition,
                                      bool shouldRotate);
    engine::Task<void> RebuildDiscardPile(std::vector<Card> cards);
    float RandomTilt() const;
    void PruneDestroyedCards();

    std::vector<engine::Ref<GondelCardPresenter>> _cards;
    std::shared_ptr<GondelThrowCardAnimationDictionary> m_catalogue;
    std::string m_lastThrowId;
};
