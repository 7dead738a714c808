#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"

class GondelCardPresenter;

// Moves a freshly drawn card of the draw-and-play flow: from the draw pile
// to the presentation spot, from there into the local hand, into the
// opponent's hand, and bobs a presented card while the player decides. It
// owns no card: it animates the presenter it is given, reparents the card's
// rectangle and turns the card's face, back and side shadow (found by path
// under the card; a card missing one moves without it, with a Warn naming
// the path).
//
// Every operation is a task of this component (it ends with the component);
// a card destroyed while one runs ends it quietly at its next step, without
// its callback. Curves without keys leave the tween library's default ease.
// Several cards may move at once; only _originalShadowOffset is shared.
// Main thread only.
class DrawAnimationController : public engine::Component {
public:
    using OnCardDone = std::function<void(GondelCardPresenter*)>;

    static constexpr const char* CARD_FRONT_PATH = "CardView/Holder/Card_Front";
    static constexpr const char* CARD_BACK_PATH = "CardView/Holder/Card_Back";
    static constexpr const char* CARD_SHADOW_PATH = "CardView/Holder/Shadow_Side";
    static constexpr const char* CARD_OUTLINE = "CardView/Holder/Outline";
    // The drawing order of a card flying to the opponent's hand.
    static constexpr int OPPONENT_DRAW_SORTING_ORDER = 65;

    // Set on the component; seconds for durations.
    float cardSpeedPresentation = 0.5f;
    float cardSizeMultiplierPresentation = 1.5f;
    // The fraction of the presentation after which the card turns face up.
    float delayCoefficientBeforeRotate = 0.3375f;
    float cardSpeedToHand = 0.36f;
    float cardSizeMultiplierToHand = 1.5f;
    // Into the hand: when the card goes below the hand's other cards.
    float overlapTime = 0.35f;
    float cardSpeedOpponent = 0.4f;
    float cardSizeMultiplierOpponent = 0.6f;
    // To the opponent: when the move counts as finished.
    float overlapTimeOpponent = 0.3f;
    float cardShadowScale = 0.67f;
    engine::Vector3 shadowOffsetOpponent{-100, -186, 0};
    // One loop of the idle bob and sway.
    float cardSpeedIdle = 2.7f;

    engine::AnimationCurve cardMoveCurveXPresentation;
    engine::AnimationCurve cardMoveCurveYPresentation;
    engine::AnimationCurve cardScaleCurvePresentation;
    engine::AnimationCurve cardRotationCurvePresentation;
    engine::AnimationCurve cardShadowMoveCurvePresentation;
    engine::AnimationCurve cardMoveCurveToHand;
    engine::AnimationCurve cardScaleCurveToHand;
    engine::AnimationCurve cardMoveCurveXOpponent;
    engine::AnimationCurve cardMoveCurveYOpponent;
    engine::AnimationCurve cardScaleCurveOpponent;
    engine::AnimationCurve cardShadowMoveCurveOpponent;
    engine::AnimationCurve cardMoveCurveIdle;
    engine::AnimationCurve cardRotationCurveIdle;
    // The shadow's local position at the presentation spot.
    engine::Vector3 shadowOffset;
    // The tilt (degrees) from which a presented card turns face up.
    engine::Vector3 vector3RotationPresentation;
    // Its y: the idle bob's anchored y.
    engine::Vector3 vector3MoveIdle;
    // The idle sway's local rotation (degrees).
    engine::Vector3 vector3RotateIdle;

    // Moves the card under parent to the anchored target, scaled up and
    // turning face up; done once the card is revealed and the move's time
    // has passed.
    engine::Task<void> DrawToPresentation(GondelCardPresenter* card, engine::Transform* parent,
                                          engine::Vector2 targetPosition);
    // Moves the card under the hand's parent to the local target; it goes
    // first among its siblings at overlapTime, and onComplete (if any) gets
    // it at the end.
    engine::Task<void> DrawToHand(GondelCardPresenter* card, engine::Transform* parent,
                                  engine::Vector3 targetPosition, engine::Vector3 targetRotation,
                                  OnCardDone onComplete = {});
    // Flies the card onto the last card of the opponent's hand (the card
    // itself in an empty hand), drawn above the hand on a layer of its own
    // until onComplete (if any) has had it at overlapTimeOpponent; the
    // flight's tweens run on after that.
    engine::Task<void> OpponentDraw(GondelCardPresenter* card, engine::Transform* parent,
                                    OnCardDone onComplete = {});
    // Shows the outline and starts the bob and sway (100 loops each); done
    // at once. Killing the sway hides the outline.
    engine::Task<void> PassNPlayIdle(GondelCardPresenter* card);
    // Stops every tween of the card and its parts and puts the parts back:
    // face and back unturned, the shadow at the last saved offset, the
    // outline hidden. Nothing for a null card.
    void KillAnimation(GondelCardPresenter* card);

    // The shadow position the last presentation saved.
    engine::Vector3 OriginalShadowOffset() const { return _originalShadowOffset; }

private:
    engine::Task<void> Present(engine::Ref<GondelCardPresenter> card,
                               engine::Ref<engine::Transform> parent,
                               engine::Vector2 targetPosition);
    engine::Task<void> ToHand(engine::Ref<GondelCardPresenter> card,
                              engine::Ref<engine::Transform> parent, engine::Vector3 targetPosition,
                              engine::Vector3 targetRotation, OnCardDone onComplete);
    engine::Task<void> ToOpponent(engine::Ref<GondelCardPresenter> card,
                                  engine::Ref<engine::Transform> parent, OnCardDone onComplete);
    // The card's part at path, or null after a Warn naming it.
    engine::Transform* Part(const GondelCardPresenter& card, const char* path) const;

    engine::Vector3 _originalShadowOffset;
};
