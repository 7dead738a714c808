#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "gondel/presentation/table/SpecialCardIdToRectTransformDictionary.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "gondel/rules/cards/ConsumeCard.h"

class BaseCardPresenter;
class GondelCardPresenter;
struct DrawCardHighlightData;
class GondelThrowCardAnimationDictionary;

// The steps a Gondel table's placement is built of: the table's fields, the
// look-up of a card's spot, the discard pile and its trimming, the typed and
// the regular throw. The match's placement and the tutorial's share them;
// where they differ the step takes an option. Not a component: the
// placement controller that derives from it is.
//
// The discard pile holds its cards weakly: one destroyed elsewhere is left
// out of every pile operation. Main thread only.
class GondelTablePlacementSteps {
public:
    // Set in the table's template.
    // The discard pile's spot, default target of every played card.
    engine::Ref<engine::RectTransform> _cardsPosition;
    SpecialCardIdToRectTransformDictionary _specialCardIdToRectTransform;
    engine::Ref<ConsumeCard> consumeCard;
    // The throw catalogue's data asset.
    std::shared_ptr<engine::DataAsset> throwCardAnimationsDataSO;
    // Seconds of the regular throw, and its flight's ease.
    float _cardSpeed = 0.3f;
    engine::AnimationCurve _cardAnimCurveOnTable;
    float _cardSizeOnTableMultiplier = 1;
    // Degrees of the random tilt of a card on the pile, either way.
    float _cardRotationOnTableMaxOffset = 0;
    int32_t _maximumCardsInPile = 5;

    // The placement data obj stands for: obj itself, or for a bare card
    // presenter a regular throw that moves no penalty and trims the pile.
    static CardTablePlacementData PlacementDataOf(const std::any& obj);
    // The throw id is the data's, else the card's value; the placement id
    // puts "O" before it for the opponent's card.
    struct PlacementIds {
        std::string throwId;
        std::string placementId;
    };
    static PlacementIds IdsOf(const CardTablePlacementData& data, const GondelCardPresenter& card,
                              bool isClient);

    // The card's spot: the special spot of the card's value for a regular
    // throw, else of the placement id; the discard spot when there is none,
    // and (when consultSkipThrow) when the data says skip-throw.
    engine::RectTransform* GetTargetPosition(const PlacementIds& ids,
                                             const GondelCardPresenter& card,
                                             const CardTablePlacementData& data,
                                             bool consultSkipThrow) const;
    // Makes the card static (without the hand's playability marks). A card
    // new to the pile becomes its newest and the pile is trimmed when asked;
    // one already on it goes on top when moveExistingToTop, else it stays
    // where it is and nothing is trimmed.
    void UpdateDiscardPile(GondelCardPresenter* gondelCardPresenter, bool shouldMitigateCardPile,
                           bool moveExistingToTop);
    // Destroys the oldest cards beyond _maximumCardsInPile.
    void MitigateCardsInPile();
    // The catalogue's throw for cardTypeId flown by the card; false (and
    // nothing moves) when the catalogue has none.
    engine::Task<bool> TryThrowAnimation(std::string cardTypeId,
                                         engine::Ref<GondelCardPresenter> gondelCardPresenter,
                                         engine::Ref<engine::RectTransform> targetPosition,
                                         CardTablePlacementData placementData);
    // The card re-parented to the target and tweened onto it (scale, move,
    // and a random tilt when shouldRotate); completes when the tweens end,
    // and kills them when dropped before.
    engine::Task<void> DoRegularThrow(engine::Ref<GondelCardPresenter> gondelCardPresenter,
                                      engine::Ref<engine::RectTransform> targetPosition,
                                      bool shouldRotate);
    // Destroys every living card of the discard pile, empties it and the
    // draw pile.
    void DestroyPiles();

    // The draw pile's operations; nothing (or null) without a draw pile.
    void AddConsumableObject(BaseCardPresenter* obj);
    BaseCardPresenter* GetConsumableObject();
    engine::RectTransform* GetConsumableObjectDeckPosition();
    // The draw pile's highlight, never forced.
    void HighlightConsumeObject(const DrawCardHighlightData& highlightData);

    // The discard pile, oldest first, top card last.
    const std::vector<engine::Ref<GondelCardPresenter>>& Cards() const { return _cards; }
    // The catalogue read from throwCardAnimationsDataSO (once); null without
    // one.
    GondelThrowCardAnimationDictionary* ThrowCatalogue();

protected:
    GondelTablePlacementSteps() = default;
    ~GondelTablePlacementSteps() = default;

    float RandomTilt() const;
    void PruneDestroyedCards();

    std::vector<engine::Ref<GondelCardPresenter>> _cards;

private:
    std::shared_ptr<GondelThrowCardAnimationDictionary> m_catalogue;
};
