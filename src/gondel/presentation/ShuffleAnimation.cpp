/*
 * Spawns the shuffle's cards from CardTemplate and gives each its own start delay and landing
 * offset. ShuffleCards runs the body as a task of the component; the body starts the cards in one
 * pass, then waits on a timer, not on the tweens. AnimateCard places a card and queues its move,
 * scale and rotate tweens, which sit out the card's delay first. Spawned cards collect in
 * _allCards, so a second shuffle without ResetShuffle in between adds to the cards already there.
 */
#include "gondel/presentation/ShuffleAnimation.h"

#include <chrono>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "platform/common/GeneralUtilities.h"

namespace {

engine::Duration Seconds(float seconds) {
    return std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(seconds));
}

}  // namespace

float ShuffleAnimation::GetShuffleLength() const {
    // With cardAnimLenght 0.5, 9 cards and 0.1 s between them this gives 0.5 * 2 + 0.1 * 8 = 1.8
    // s. The last card starts at 0.8 s and its move ends at 1.3 s.
    return cardAnimLenght * 2 + delayBetweenCards * static_cast<float>(cardsToDeal - 1);
}

int32_t ShuffleAnimation::ShuffleWaitMilliseconds(float lengthSeconds) {
    // The shuffle is cut to whole seconds before it becomes milliseconds:
    // the deal starts while the last cards still settle.
    return GeneralUtilities::ToMiliseconds(static_cast<float>(static_cast<int32_t>(lengthSeconds)));
}

engine::Task<void> ShuffleAnimation::ShuffleCards(engine::RectTransform* endPos) {
    return Run(&ShuffleAnimation::ShuffleCardsBody, this,
               engine::Ref<engine::RectTransform>(endPos));
}

engine::Task<void> ShuffleAnimation::ShuffleCardsBody(engine::Ref<engine::RectTransform> endPos) {
    _deckEndPos = endPos;
    // Card i gets i steps of delay and of offset: with delayBetweenCards 0.1, card 0 leaves at
    // once and card 3 after 0.3 s.
    if (!CardTemplate || !deckStartPos)
        DebugLogUtils::Log(
            "Shuffle template " + GameObject().Name() + " has no CardTemplate or deckStartPos",
            LoggingLevel::Error);
    else
        for (int32_t i = 0; i < cardsToDeal; ++i)
            AnimateCard(_deckEndPos.Get(), delayBetweenCards * static_cast<float>(i),
                        cardFinalPosOffset * static_cast<float>(i));
    const int32_t wait = ShuffleWaitMilliseconds(GetShuffleLength());
    co_await TaskUtils::DoTask(engine::Delay(std::chrono::milliseconds(wait)), "ShuffleCards",
                               TaskType::Animation);
}

void ShuffleAnimation::AnimateCard(engine::RectTransform* destination, float delay, float offset) {
    engine::RectTransform* start = deckStartPos.Get();
    // A null destination is caught only here: ShuffleCards then spawns nothing but still waits its
    // full time.
    if (!CardTemplate || start == nullptr || destination == nullptr)
        return;
    engine::GameObject* card = CardTemplate->Instantiate(start);
    if (card == nullptr)
        return;
    _allCards.emplace_back(card);
    engine::Transform& transform = card->Transform();
    if (auto* presenter = card->GetComponentInChildren<GondelCardPresenter>())
        presenter->HandleShadow(false, true);
    transform.SetAsLastSibling();

    // The rectangle is in start's local space and the card is start's child, so the random point
    // can be set as a local position. With x -50 and width 100 the card starts between -50 and 50.
    const engine::Rect area = start->Rect();
    transform.SetLocalPosition(engine::Vector3(engine::Random::Range(area.x, area.x + area.width),
                                               engine::Random::Range(area.y, area.y + area.height),
                                               0));
    // Read once per card, so a destination that moves later is not followed.
    const engine::Vector3 target = destination->Position();
    const engine::Duration duration = Seconds(cardAnimLenght);
    const engine::Duration after = Seconds(delay);
    engine::Tweens::MoveX(transform, target.x + offset, duration)
        .SetEaseWhenKeyed(xPositionCurve)
        .SetDelay(after);
    engine::Tweens::MoveY(transform, target.y + offset, duration)
        .SetEaseWhenKeyed(yPositionCurve)
        .SetDelay(after);
    engine::Tweens::Scale(transform, cardScaleEndValue, duration)
        .SetEaseWhenKeyed(ScaleCurve)
        .SetDelay(after);
    // The start angle applies at once, while the turn to the end angle waits for the delay.
    transform.SetLocalEulerAngles(
        engine::Vector3(0, 0, engine::Random::Range(startMinRotation, startMaxRotation)));
    engine::Tweens::LocalRotate(
        transform, engine::Vector3(0, 0, engine::Random::Range(endMinRotation, endMaxRotation)),
        Seconds(cardAnimLenght + rotateTimeModifier))
        .SetEaseWhenKeyed(RotationCurve)
        .SetDelay(after);
}

void ShuffleAnimation::ResetShuffle() {
    for (engine::Ref<engine::GameObject>& ref : _allCards) {
        if (engine::GameObject* card = ref.Get()) {
            // Tweens stop first, so that none still drives the transform of a card being
            // destroyed.
            engine::Tweens::Kill(card->Transform());
            engine::Destroy(card);
        }
    }
    _allCards.clear();
}

std::size_t ShuffleAnimation::LiveCardCount() const {
    std::size_t live = 0;
    // A card whose destruction has been requested can still be reached through its Ref, so it has
    // to be left out explicitly.
    for (const engine::Ref<engine::GameObject>& card : _allCards)
        live += card && !card->IsDestroyRequested() ? 1 : 0;
    return live;
}
