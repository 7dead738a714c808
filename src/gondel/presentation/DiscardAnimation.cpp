/*
 * Flies one card from the pile to the discard spot with separate tweens for x, y, scale and
 * rotation, and reveals its face between the two halves of the turn. DiscardCardAnimation packs
 * its arguments for the coroutine DiscardBody, which starts the tweens and then waits for a fixed
 * time, not for the tweens themselves. The card is held through weak references, since
 * KillAnimation can destroy it during the wait.
 */
#include "gondel/presentation/DiscardAnimation.h"

#include <chrono>
#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/cards/BaseCardView.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/records/Card.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "platform/common/GeneralUtilities.h"

namespace {

engine::Duration Seconds(float seconds) {
    return std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(seconds));
}

}  // namespace

engine::Task<BaseCardPresenter*> DiscardAnimation::DiscardCardAnimation(
    engine::RectTransform* origin, engine::RectTransform* destination, const Card& firstCardModel) {
    // The coroutine can outlast the caller's objects: the rectangles become references that read
    // as null once gone, and the card model is copied.
    return Run(&DiscardAnimation::DiscardBody, this, engine::Ref<engine::RectTransform>(origin),
               engine::Ref<engine::RectTransform>(destination),
               std::make_shared<Card>(firstCardModel));
}

engine::Task<BaseCardPresenter*> DiscardAnimation::DiscardBody(
    engine::Ref<engine::RectTransform> origin, engine::Ref<engine::RectTransform> destination,
    std::shared_ptr<Card> firstCardModel) {
    engine::GameObject* card = CardTemplate ? CardTemplate->Instantiate(origin.Get()) : nullptr;
    BaseCardPresenter* presenter =
        card != nullptr ? card->GetComponentInChildren<BaseCardPresenter>() : nullptr;
    engine::RectTransform* rect = presenter != nullptr ? presenter->Rect() : nullptr;
    // One test covers a missing template, a card without presenter or rectangle, and a destination
    // that is gone. A card already made is destroyed, and _card is not yet set, so KillAnimation
    // does not see the failed attempt.
    if (rect == nullptr || !destination) {
        DebugLogUtils::Log("First discard template " + GameObject().Name() +
                               " has no CardTemplate with a BaseCardPresenter",
                           LoggingLevel::Error);
        if (card != nullptr)
            engine::Destroy(card);
        co_return nullptr;
    }
    _card = engine::Ref<engine::GameObject>(card);
    presenter->InitView(*firstCardModel);
    // The card leaves the pile face down; the flip's midpoint reveals it.
    if (BaseCardView* view = presenter->View.Get())
        if (engine::Image* back = view->_backImage.Get())
            back->GameObject().SetActive(true);
    card->Transform().SetAsLastSibling();

    // The target is read once; a destination that moves during the flight is not followed.
    const engine::Vector3 target = destination->Position();
    const engine::Duration duration = Seconds(cardAnimLenght);
    engine::Tweens::MoveX(*rect, target.x, duration).SetEaseWhenKeyed(xPositionCurve);
    engine::Tweens::MoveY(*rect, target.y, duration).SetEaseWhenKeyed(yPositionCurve);
    engine::Tweens::Scale(*rect, cardScaleEndValue, duration).SetEaseWhenKeyed(ScaleCurve);

    // The card turns edge-on, shows its face at the midpoint and turns back.
    const float z = engine::Random::Range(minRotationOffset, maxRotationOffset);
    // The turn fills what the flip delay leaves of the flight. With a length of 0.5 and a delay of
    // 0.1 each half lasts 0.2 s: edge-on at 0.3 s, flat again at 0.5 s. The delay must stay below
    // the length, or no time is left for the halves.
    const engine::Duration half = Seconds((cardAnimLenght - cardFlipDelay) * 0.5f);
    engine::Ref<BaseCardPresenter> flown(presenter);
    engine::Ref<engine::RectTransform> flownRect(rect);
    // Copied so that the completion lambda needs nothing from this component.
    const engine::AnimationCurve curve = RotationCurve;
    // Both halves use the same z, so the tilt reached at the midpoint is kept while y goes back
    // from 90 to 0.
    engine::Tweens::LocalRotate(*rect, engine::Vector3(0, 90, z), half)
        .SetEaseWhenKeyed(RotationCurve)
        .SetDelay(Seconds(cardFlipDelay))
        .OnComplete([flown, flownRect, z, half, curve] {
            if (engine::RectTransform* turning = flownRect.Get())
                engine::Tweens::LocalRotate(*turning, engine::Vector3(0, 0, z), half)
                    .SetEaseWhenKeyed(curve);
            if (BaseCardPresenter* shown = flown.Get())
                shown->RevealCard();
        });

    co_await TaskUtils::DoTask(engine::Delay(Seconds(cardAnimLenght + cardFlipDelay)),
                               "First Discard Delay", TaskType::Delay);
    // Read through the reference, so a card destroyed during the wait comes back as null and not
    // as a dangling pointer.
    co_return flown.Get();
}

void DiscardAnimation::KillAnimation() {
    // _card is not cleared when the flight ends, so a later kill also destroys the card that was
    // handed to the caller.
    engine::GameObject* card = _card.Get();
    if (card == nullptr)
        return;
    engine::Tweens::Kill(card->Transform());
    engine::Destroy(card);
    engine::Destroy(&GameObject());
}
