/*
 * Flies cards by starting tweens on their rectangle and child parts, while timed waits decide when
 * a card is revealed, reordered or handed over. The public flight calls wrap their pointers in
 * Refs and run a private body as a task, which checks the card again after a wait before using it.
 * A playable card goes through DrawToPresentation, PassNPlayIdle, KillAnimation and DrawToHand;
 * OpponentDraw is a route of its own. The three flights kill the rectangle's earlier tweens before
 * adding theirs. DrawToPresentation stores the shadow offset that KillAnimation puts back, one
 * value shared by all cards.
 */
#include "gondel/presentation/animations/DrawAnimationController.h"

#include <chrono>
#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

namespace {

engine::Task<bool> Wait(float seconds) {
    return engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(seconds)));
}

void SetActive(engine::Transform* part, bool active) {
    if (part != nullptr)
        part->GameObject().SetActive(active);
}

void KillTweens(engine::Transform* part) {
    if (part != nullptr)
        engine::Tweens::Kill(*part);
}

}  // namespace

engine::Transform* DrawAnimationController::Part(const GondelCardPresenter& card,
                                                 const char* path) const {
    engine::Transform* part = card.Transform().FindByPath(path);
    // A missing part costs only a warning; callers get null and must check it before use.
    if (part == nullptr)
        QuarloLogger::Warn("DrawAnimationController: card " + card.GameObject().Name() +
                           " has no " + path + "; it moves without it");
    return part;
}

engine::Task<void> DrawAnimationController::DrawToPresentation(GondelCardPresenter* card,
                                                               engine::Transform* parent,
                                                               engine::Vector2 targetPosition) {
    return Run(&DrawAnimationController::Present, this, engine::Ref<GondelCardPresenter>(card),
               engine::Ref<engine::Transform>(parent), targetPosition);
}

engine::Task<void> DrawAnimationController::Present(engine::Ref<GondelCardPresenter> card,
                                                    engine::Ref<engine::Transform> parent,
                                                    engine::Vector2 targetPosition) {
    GondelCardPresenter* presenter = card.Get();
    engine::RectTransform* rect = presenter != nullptr ? presenter->Rect() : nullptr;
    if (rect == nullptr)
        co_return;
    engine::Transform* front = Part(*presenter, CARD_FRONT_PATH);
    engine::Transform* back = Part(*presenter, CARD_BACK_PATH);
    engine::Transform* shadow = Part(*presenter, CARD_SHADOW_PATH);
    // Taken before the shadow's tween below moves it to shadowOffset. Each presented card with a
    // shadow overwrites the value.
    if (shadow != nullptr)
        _originalShadowOffset = shadow->LocalPosition();
    // The front starts turned the opposite way and comes round to zero, while the back turns to
    // the full rotation. With (0, 90, 0) the front goes from -90 to 0 degrees and the back ends at
    // 90.
    const engine::Vector3 tilt = vector3RotationPresentation * -1.0f;
    if (front != nullptr)
        front->SetLocalEulerAngles(tilt);
    if (shadow != nullptr)
        shadow->SetLocalEulerAngles(tilt);
    // Keeping the world position avoids a visible jump. It has to precede the anchored moves,
    // since targetPosition is meant within the new parent.
    rect->SetParent(parent.Get(), engine::KeepWorld::Yes);
    rect->SetAsLastSibling();

    const engine::Duration duration = engine::Seconds(cardSpeedPresentation);
    if (shadow != nullptr)
        engine::Tweens::LocalMove(*shadow, shadowOffset, duration)
            .SetEaseWhenKeyed(cardShadowMoveCurvePresentation);
    // Clears earlier motion of the card itself, so it must come before the tweens added below; two
    // tweens on one property would fight.
    engine::Tweens::Kill(*rect);
    engine::Tweens::AnchorPosX(*rect, targetPosition.x, duration)
        .SetEaseWhenKeyed(cardMoveCurveXPresentation);
    engine::Tweens::AnchorPosY(*rect, targetPosition.y, duration)
        .SetEaseWhenKeyed(cardMoveCurveYPresentation);
    engine::Tweens::Scale(*rect, cardSizeMultiplierPresentation, duration)
        .SetEaseWhenKeyed(cardScaleCurvePresentation);
    // The card straightens in the first third of the flight: 0.2 s of 0.6 s.
    engine::Tweens::LocalRotate(*rect, engine::Vector3::Zero(),
                                engine::Seconds(cardSpeedPresentation / 3));
    if (shadow != nullptr)
        engine::Tweens::LocalRotate(*shadow, engine::Vector3::Zero(), duration)
            .SetEaseWhenKeyed(cardRotationCurvePresentation);
    if (back != nullptr)
        engine::Tweens::LocalRotate(*back, vector3RotationPresentation, duration)
            .SetEaseWhenKeyed(cardRotationCurvePresentation);
    if (front != nullptr)
        engine::Tweens::LocalRotate(*front, engine::Vector3::Zero(), duration)
            .SetEaseWhenKeyed(cardRotationCurvePresentation);

    // With a speed of 0.6 s and a coefficient of 0.5 the reveal comes at 0.3 s, partway through
    // the turn, and the second wait covers the other 0.3 s. The two waits together last as long as
    // the tweens.
    const float beforeReveal = delayCoefficientBeforeRotate * cardSpeedPresentation;
    co_await Wait(beforeReveal);
    if (!card)
        co_return;
    card->RevealCard();
    co_await Wait(cardSpeedPresentation - beforeReveal);
}

engine::Task<void> DrawAnimationController::DrawToHand(GondelCardPresenter* card,
                                                       engine::Transform* parent,
                                                       engine::Vector3 targetPosition,
                                                       engine::Vector3 targetRotation,
                                                       OnCardDone onComplete) {
    return Run(&DrawAnimationController::ToHand, this, engine::Ref<GondelCardPresenter>(card),
               engine::Ref<engine::Transform>(parent), targetPosition, targetRotation,
               std::move(onComplete));
}

engine::Task<void> DrawAnimationController::ToHand(engine::Ref<GondelCardPresenter> card,
                                                   engine::Ref<engine::Transform> parent,
                                                   engine::Vector3 targetPosition,
                                                   engine::Vector3 targetRotation,
                                                   OnCardDone onComplete) {
    // A missing card or rectangle ends the task without calling onComplete.
    engine::RectTransform* rect = card ? card->Rect() : nullptr;
    if (rect == nullptr)
        co_return;
    // targetPosition and targetRotation are local to the hand, so the card has to be its child
    // before the tweens start.
    rect->SetParent(parent.Get(), engine::KeepWorld::Yes);
    // Also ends an idle loop that is still running, whose kill handler hides the outline.
    engine::Tweens::Kill(*rect);
    const engine::Duration duration = engine::Seconds(cardSpeedToHand);
    engine::Tweens::LocalMove(*rect, targetPosition, duration)
        .SetEaseWhenKeyed(cardMoveCurveToHand);
    engine::Tweens::Scale(*rect, cardSizeMultiplierToHand, duration)
        .SetEaseWhenKeyed(cardScaleCurveToHand);
    engine::Tweens::LocalRotate(*rect, targetRotation, duration).SetEase(engine::Ease::InOutBack);

    // The card changes its place among the hand's children during the flight, not at its end. With
    // cardSpeedToHand 0.4 and overlapTime 0.1 it becomes the first child at 0.1 s and onComplete
    // runs at 0.4 s.
    co_await Wait(overlapTime);
    if (!card)
        co_return;
    if (engine::RectTransform* moved = card->Rect())
        moved->SetAsFirstSibling();
    co_await Wait(cardSpeedToHand - overlapTime);
    // Reached by timer, so the card may have been destroyed meanwhile; it is then not handed over.
    if (card && onComplete)
        onComplete(card.Get());
}

engine::Task<void> DrawAnimationController::OpponentDraw(GondelCardPresenter* card,
                                                         engine::Transform* parent,
                                                         OnCardDone onComplete) {
    return Run(&DrawAnimationController::ToOpponent, this, engine::Ref<GondelCardPresenter>(card),
               engine::Ref<engine::Transform>(parent), std::move(onComplete));
}

engine::Task<void> DrawAnimationController::ToOpponent(engine::Ref<GondelCardPresenter> card,
                                                       engine::Ref<engine::Transform> parent,
                                                       OnCardDone onComplete) {
    GondelCardPresenter* presenter = card.Get();
    engine::RectTransform* rect = presenter != nullptr ? presenter->Rect() : nullptr;
    if (rect == nullptr)
        co_return;
    rect->SetParent(parent.Get(), engine::KeepWorld::Yes);
    // Placing the new card first leaves the hand's previous last card at the end, where it is
    // picked as the reference below. In a hand that was empty the last child is the new card
    // itself, so it keeps its current position and angle as the target.
    rect->SetAsFirstSibling();
    engine::Transform* hand = rect->Parent();
    auto* reference =
        hand != nullptr && hand->ChildCount() > 0
            ? dynamic_cast<engine::RectTransform*>(hand->GetChild(hand->ChildCount() - 1))
            : nullptr;
    if (reference == nullptr)
        reference = rect;
    // Copied before the tweens start, because the reference may be the flying card itself.
    const engine::Vector2 target = reference->AnchoredPosition();
    const engine::Vector3 targetRotation = reference->LocalEulerAngles();

    // A layer of its own, so the card flies above the hand; a card that has
    // one keeps it and gets its sorting back afterwards.
    engine::GameObject& object = rect->GameObject();
    engine::Canvas* layer = object.GetComponent<engine::Canvas>();
    // Decides the clean-up after the flight: a canvas added here is destroyed, one the card
    // already had gets its two saved sorting values back.
    const bool added = layer == nullptr;
    if (added)
        layer = &object.AddComponent<engine::Canvas>();
    const bool overrideBefore = layer->OverrideSorting();
    const int orderBefore = layer->SortingOrder();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(OPPONENT_DRAW_SORTING_ORDER);
    // The canvas can vanish together with the card during the wait, so it is held as a Ref, not as
    // the raw pointer.
    engine::Ref<engine::Canvas> layerRef(layer);

    const engine::Duration duration = engine::Seconds(cardSpeedOpponent);
    if (engine::Transform* shadow = Part(*presenter, CARD_SHADOW_PATH)) {
        engine::Tweens::LocalMove(*shadow, shadowOffsetOpponent, duration)
            .SetEaseWhenKeyed(cardShadowMoveCurveOpponent);
        engine::Tweens::Scale(*shadow, cardShadowScale, duration)
            .SetEaseWhenKeyed(cardShadowMoveCurveOpponent);
    }
    engine::Tweens::Kill(*rect);
    engine::Tweens::AnchorPosX(*rect, target.x, duration).SetEaseWhenKeyed(cardMoveCurveXOpponent);
    engine::Tweens::AnchorPosY(*rect, target.y, duration).SetEaseWhenKeyed(cardMoveCurveYOpponent);
    engine::Tweens::Scale(*rect, cardSizeMultiplierOpponent, duration)
        .SetEaseWhenKeyed(cardScaleCurveOpponent);
    engine::Tweens::LocalRotate(*rect, targetRotation, duration).SetEase(engine::Ease::InOutBack);

    // This wait is set apart from cardSpeedOpponent: onComplete runs after overlapTimeOpponent,
    // and tweens that are still going then are not stopped here.
    co_await Wait(overlapTimeOpponent);
    if (card && onComplete)
        onComplete(card.Get());
    // Follows the callback, so the card is still on its raised layer while it is being handed
    // over.
    if (engine::Canvas* flying = layerRef.Get()) {
        if (added) {
            engine::Destroy(flying);
        } else {
            flying->SetOverrideSorting(overrideBefore);
            flying->SetSortingOrder(orderBefore);
        }
    }
}

engine::Task<void> DrawAnimationController::PassNPlayIdle(GondelCardPresenter* card) {
    engine::RectTransform* rect = card != nullptr ? card->Rect() : nullptr;
    if (rect == nullptr)
        co_return;
    // The outline marks the card while it idles; without one the card still moves, as SetActive
    // and the Ref below both accept null.
    engine::Transform* outline = Part(*card, CARD_OUTLINE);
    SetActive(outline, true);
    const engine::Duration loop = engine::Seconds(cardSpeedIdle);
    // The loops are finite: at 1 s each, 100 of them last 100 s unless the tween is killed
    // earlier.
    engine::Tweens::AnchorPosY(*rect, vector3MoveIdle.y, loop)
        .SetEaseWhenKeyed(cardMoveCurveIdle)
        .SetLoops(100);
    // The kill handler may run after the outline has been destroyed, so it captures a Ref instead
    // of the pointer.
    engine::Ref<engine::Transform> shown(outline);
    engine::Tweens::LocalRotate(*rect, vector3RotateIdle, loop)
        .SetEaseWhenKeyed(cardRotationCurveIdle)
        .SetLoops(100)
        .OnKill([shown] { SetActive(shown.Get(), false); });
    // The task ends as soon as the loops are started; its completion says nothing about the
    // motion, which KillAnimation or a later flight stops.
    co_return;
}

void DrawAnimationController::KillAnimation(GondelCardPresenter* card) {
    if (card == nullptr)
        return;
    // Each part carries its own tweens, so killing those of the card's rectangle does not stop
    // them and every part is looked up and killed separately.
    engine::Transform* front = Part(*card, CARD_FRONT_PATH);
    engine::Transform* back = Part(*card, CARD_BACK_PATH);
    engine::Transform* shadow = Part(*card, CARD_SHADOW_PATH);
    engine::Transform* outline = Part(*card, CARD_OUTLINE);
    if (engine::RectTransform* rect = card->Rect())
        engine::Tweens::Kill(*rect);
    KillTweens(shadow);
    KillTweens(back);
    KillTweens(front);
    // A killed tween leaves its part wherever it was, possibly mid-turn, so the rotations are set
    // to their resting value by hand. This must follow the kills, or a running tween would
    // overwrite it.
    if (back != nullptr)
        back->SetLocalEulerAngles(engine::Vector3::Zero());
    if (front != nullptr)
        front->SetLocalEulerAngles(engine::Vector3::Zero());
    if (shadow != nullptr) {
        // Uses the offset stored by the latest DrawToPresentation, which may have been for another
        // card; this relies on the cards sharing one shadow layout.
        shadow->SetLocalPosition(_originalShadowOffset);
        shadow->SetLocalEulerAngles(engine::Vector3::Zero());
    }
    // Covers a card without a running idle tween, where no kill handler hides the outline.
    SetActive(outline, false);
}
