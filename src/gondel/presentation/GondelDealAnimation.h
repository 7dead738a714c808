#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "gondel/presentation/DealtCardsData.h"

class ShuffleAnimation;
namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The opening animation of a round: a shuffle of face-down cards onto the
// draw pile, then cardsToDeal face-down picture cards flying in pairs to the
// client's and the opponent's seat, and afterwards every card it made
// removed. It flies pictures only: the seats' real cards are dealt by the
// deal step, and the hands show them after their reveal.
//
// Each instance copies its flight settings to the class-wide ones when it is
// created, so that StaticCardDealAnimation (used for a single card, e.g. a
// new hand) flies like the last deal template made; until then the
// class-wide settings hold their defaults. Main thread only.
class GondelDealAnimation : public engine::Component {
public:
    // The flight of one card for the client's side and the opponent's.
    struct DealSettings {
        float cardAnimLength = 0.4f;
        float o_cardAnimLength = 0.4f;
        float cardScaleAnimLengthOffset = 0;
        float cardScaleEndValue = 1;
        float o_cardScaleEndValue = 1;
        float playerMinRotationOffset = 0;
        float playerMaxRotationOffset = 0;
        float opponentMinRotationOffset = 0;
        float opponentMaxRotationOffset = 0;
        engine::AnimationCurve xPositionCurve;
        engine::AnimationCurve xPositionCurveOpponent;
        engine::AnimationCurve yPositionCurve;
        engine::AnimationCurve yPositionCurveOpponent;
        engine::AnimationCurve rotationCurve;
        engine::AnimationCurve o_RotationCurve;
        engine::AnimationCurve scaleCurve;
        engine::AnimationCurve o_ScaleCurve;
    };

    // Set in the template; seconds, degrees about the view axis.
    float _cardAnimLenght = 0.4f;
    float _o_cardAnimLenght = 0.4f;
    float _cardScaleAnimLenghtOffset = 0;
    float _cardScaleEndValue = 1;
    float _o_cardScaleEndValue = 1;
    float _playerMinRotationOffset = 0;
    float _playerMaxRotationOffset = 0;
    float _opponentMinRotationOffset = 0;
    float _opponentMaxRotationOffset = 0;
    engine::AnimationCurve _xPositionCurve;
    engine::AnimationCurve _xPositionCurveOpponent;
    engine::AnimationCurve _yPositionCurve;
    engine::AnimationCurve _yPositionCurveOpponent;
    engine::AnimationCurve _rotationCurve;
    engine::AnimationCurve _o_RotationCurve;
    engine::AnimationCurve _scaleCurve;
    engine::AnimationCurve _o_ScaleCurve;
    // The face-down picture card, the cards per seat, the seconds between
    // two pairs, and the template holding the ShuffleAnimation.
    std::shared_ptr<engine::Template> CardTemplate;
    int32_t cardsToDeal = 0;
    float delayBetweenCards = 0;
    std::shared_ptr<engine::Template> ShuffleTemplate;

    // The class-wide settings: the last created instance's, or the defaults.
    // Per world.
    static DealSettings& StaticSettings();

    // Plays "DealCards", the shuffle onto deckPosition
    // ("DealAllCards-ShuffleCards", Animation), the pairs of cards to the two
    // rectangles, then waits for the last landing ("card deal animation
    // delay", Animation) and removes every card it made. A template without
    // its card or shuffle is skipped with an Error line naming it. Owned by
    // the component.
    engine::Task<void> DealAllCards(engine::RectTransform* playerPosition,
                                    engine::RectTransform* opponentPosition,
                                    engine::RectTransform* deckPosition);
    // The tweens of one card to destination after delay, from this
    // instance's settings: x, y, a rotation to a random angle of the side's
    // bounds and a scale over the flight plus the scale offset. Returns the
    // y move for the client's card, an empty handle for the opponent's.
    engine::Tween CardDealAnimation(bool isPlayerCard, engine::RectTransform* destination,
                                    float delay, engine::RectTransform* cardTransform);
    // The same from explicit settings; forceTween returns the y move for
    // the opponent's card too. An empty handle without a card or destination.
    static engine::Tween CardDealAnimation(bool isPlayerCard, engine::RectTransform* destination,
                                           float delay, engine::RectTransform* cardTransform,
                                           const DealSettings& settings, bool forceTween);
    // The same from the class-wide settings.
    static engine::Tween StaticCardDealAnimation(bool isPlayerCard,
                                                 engine::RectTransform* destination, float delay,
                                                 engine::RectTransform* cardTransform,
                                                 bool forceTween);
    // One dealt picture card of the index-th pair (see DealAllCards).
    void AnimateCard(bool isClient, int32_t index, engine::Sequence& sequence,
                     std::vector<DealtCardsData>& dealAnimationDataList,
                     engine::RectTransform* targetPosition);
    // Stops and removes the shuffle's cards and every dealt picture card,
    // without completing their tweens; a deal still in its shuffle then
    // ends without dealing.
    void KillAnimationsOnReconnect();
    // Destroys every child object of the current deal's deck rectangle.
    void ResetCards();

    // This instance's settings.
    DealSettings Settings() const;
    // The picture cards alive now; the client's cards of the current deal.
    std::size_t LiveCardCount() const;
    // Every picture card of the current deal in the order made (client,
    // opponent, client, ...); null once destroyed.
    const std::vector<engine::Ref<engine::GameObject>>& CardObjects() const { return _cardObjects; }
    const std::vector<DealtCardsData>& DealtCards() const { return _dealtCards; }
    ShuffleAnimation* Shuffle() const { return _shuffleAnimation.Get(); }

protected:
    void Created() override;

private:
    engine::Task<void> DealAllCardsBody(engine::Ref<engine::RectTransform> playerPosition,
                                        engine::Ref<engine::RectTransform> opponentPosition,
                                        engine::Ref<engine::RectTransform> deckPosition);

    std::vector<engine::Ref<engine::GameObject>> _cardObjects;
    std::vector<DealtCardsData> _dealtCards;
    engine::Ref<engine::RectTransform> _playerPosition;
    engine::Ref<engine::RectTransform> _opponentPosition;
    engine::Ref<engine::RectTransform> _deckPosition;
    engine::Ref<engine::GameObject> _shuffleObject;
    engine::Ref<ShuffleAnimation> _shuffleAnimation;
    int32_t _killsSinceDeal = 0;
};
