#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The opening shuffle of a round: cardsToDeal face-down cards leave random
// points of deckStartPos one after another and land, each a little further
// offset, on the draw pile, turning and scaling on the way. The cards stay
// where they land until ResetShuffle removes them. Main thread only.
class ShuffleAnimation : public engine::Component {
public:
    // Set in the template; seconds, degrees about the view axis.
    float cardAnimLenght = 0.5f;
    // Added to the landing point per card (world units on both axes).
    float cardFinalPosOffset = 0;
    std::shared_ptr<engine::Template> CardTemplate;
    float cardScaleEndValue = 1;
    int32_t cardsToDeal = 0;
    engine::Ref<engine::RectTransform> deckStartPos;
    float delayBetweenCards = 0;
    float startMinRotation = 0;
    float startMaxRotation = 0;
    float endMinRotation = 0;
    float endMaxRotation = 0;
    // Added to the rotation's duration.
    float rotateTimeModifier = 0;
    engine::AnimationCurve xPositionCurve;
    engine::AnimationCurve yPositionCurve;
    engine::AnimationCurve ScaleCurve;
    engine::AnimationCurve RotationCurve;

    // Flies the cards to endPos and waits for the shuffle's length cut to
    // whole seconds ("ShuffleCards", Animation): 1.8 s waits 1,000 ms, under
    // 1 s nothing. A template without its card or start rectangle only
    // waits, after an Error line naming it. Owned by the component.
    engine::Task<void> ShuffleCards(engine::RectTransform* endPos);
    // One card from a random point of deckStartPos to destination + offset
    // after delay.
    void AnimateCard(engine::RectTransform* destination, float delay, float offset);
    // Stops the cards' tweens without completing them and destroys them.
    void ResetShuffle();
    // cardAnimLenght x 2 + delayBetweenCards x (cardsToDeal - 1), seconds.
    float GetShuffleLength() const;
    // The whole milliseconds ShuffleCards waits for a length in seconds.
    static int32_t ShuffleWaitMilliseconds(float lengthSeconds);

    std::size_t LiveCardCount() const;

private:
    engine::Task<void> ShuffleCardsBody(engine::Ref<engine::RectTransform> endPos);

    std::vector<engine::Ref<engine::GameObject>> _allCards;
    engine::Ref<engine::RectTransform> _deckEndPos;
};
