#pragma once

#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"

class BaseCardPresenter;
class Card;
namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The first discard of a round: one card leaves the draw pile face down,
// flies to the discard spot, turns edge-on after cardFlipDelay, shows its
// face and turns back. The flown card is handed to the caller, which places
// it on the table; KillAnimation removes it (a reconnect). Main thread only.
class DiscardAnimation : public engine::Component {
public:
    // Set in the template; seconds, degrees about the view axis.
    float cardAnimLenght = 0.5f;
    float cardFlipDelay = 0;
    // A card template with a card presenter.
    std::shared_ptr<engine::Template> CardTemplate;
    float cardScaleEndValue = 1;
    float minRotationOffset = 0;
    float maxRotationOffset = 0;
    engine::AnimationCurve xPositionCurve;
    engine::AnimationCurve yPositionCurve;
    engine::AnimationCurve ScaleCurve;
    engine::AnimationCurve RotationCurve;

    // Flies a card of firstCardModel from origin to destination, waits for
    // the flight and the flip delay ("First Discard Delay", Delay) and
    // returns the card's presenter, or null (after an Error line naming the
    // template) when the card cannot be made. Owned by the component.
    engine::Task<BaseCardPresenter*> DiscardCardAnimation(engine::RectTransform* origin,
                                                          engine::RectTransform* destination,
                                                          const Card& firstCardModel);
    // Destroys the flown card and this animation's object; nothing when
    // there is no flown card.
    void KillAnimation();

    engine::GameObject* FlownCard() const { return _card.Get(); }

private:
    engine::Task<BaseCardPresenter*> DiscardBody(engine::Ref<engine::RectTransform> origin,
                                                 engine::Ref<engine::RectTransform> destination,
                                                 std::shared_ptr<Card> firstCardModel);

    engine::Ref<engine::GameObject> _card;
};
