/*
 * Plays the deal: a shuffle, then pairs of picture cards flying from the deck to both seats, then
 * the removal of those pictures. DealAllCards starts the coroutine, which creates the cards
 * through AnimateCard and waits for a computed time, not for the tweens. The flight itself is
 * built in one shared CardDealAnimation, fed either with this component's fields or with the copy
 * that Created stores for static callers. KillAnimationsOnReconnect serves both as the
 * interruption and as the normal cleanup, and a counter tells the coroutine that it ran during the
 * shuffle.
 */
#include "gondel/presentation/GondelDealAnimation.h"

#include <chrono>
#include <string>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "gondel/presentation/ShuffleAnimation.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

namespace {

// Kept per world through WorldScoped, so one world's deal settings do not reach another.
struct DealStatics {
    GondelDealAnimation::DealSettings settings;
};

engine::Duration Seconds(float seconds) {
    return std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(seconds));
}

// Objects that are already gone are skipped. The list ends empty, so a second call does nothing.
void KillAndDestroy(std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (engine::Ref<engine::GameObject>& ref : objects) {
        if (engine::GameObject* object = ref.Get()) {
            engine::Tweens::Kill(object->Transform());
            engine::Destroy(object);
        }
    }
    objects.clear();
}

}  // namespace

GondelDealAnimation::DealSettings& GondelDealAnimation::StaticSettings() {
    return engine::WorldScoped<DealStatics>::GetOrCreate().settings;
}

void GondelDealAnimation::Created() {
    // A snapshot: fields changed later do not reach StaticCardDealAnimation, and the component
    // created last in a world sets the values. Before the first one, static callers get default
    // settings.
    StaticSettings() = Settings();
}

// Both ways into the flight read their values from this copy. A new setting must be added here
// too, or it keeps its default whatever the template says.
GondelDealAnimation::DealSettings GondelDealAnimation::Settings() const {
    DealSettings s;
    s.cardAnimLength = _cardAnimLenght;
    s.o_cardAnimLength = _o_cardAnimLenght;
    s.cardScaleAnimLengthOffset = _cardScaleAnimLenghtOffset;
    s.cardScaleEndValue = _cardScaleEndValue;
    s.o_cardScaleEndValue = _o_cardScaleEndValue;
    s.playerMinRotationOffset = _playerMinRotationOffset;
    s.playerMaxRotationOffset = _playerMaxRotationOffset;
    s.opponentMinRotationOffset = _opponentMinRotationOffset;
    s.opponentMaxRotationOffset = _opponentMaxRotationOffset;
    s.xPositionCurve = _xPositionCurve;
    s.xPositionCurveOpponent = _xPositionCurveOpponent;
    s.yPositionCurve = _yPositionCurve;
    s.yPositionCurveOpponent = _yPositionCurveOpponent;
    s.rotationCurve = _rotationCurve;
    s.o_RotationCurve = _o_RotationCurve;
    s.scaleCurve = _scaleCurve;
    s.o_ScaleCurve = _o_ScaleCurve;
    return s;
}

engine::Tween GondelDealAnimation::CardDealAnimation(bool isPlayerCard,
                                                     engine::RectTransform* destination,
                                                     float delay,
                                                     engine::RectTransform* cardTransform) {
    // Without forceTween an opponent's card still flies, but the caller gets an empty tween for
    // it.
    return CardDealAnimation(isPlayerCard, destination, delay, cardTransform, Settings(), false);
}

engine::Tween GondelDealAnimation::StaticCardDealAnimation(bool isPlayerCard,
                                                           engine::RectTransform* destination,
                                                           float delay,
                                                           engine::RectTransform* cardTransform,
                                                           bool forceTween) {
    return CardDealAnimation(isPlayerCard, destination, delay, cardTransform, StaticSettings(),
                             forceTween);
}

engine::Tween GondelDealAnimation::CardDealAnimation(bool isPlayerCard,
                                                     engine::RectTransform* destination,
                                                     float delay,
                                                     engine::RectTransform* cardTransform,
                                                     const DealSettings& s, bool forceTween) {
    // Without a rectangle at either end nothing starts; the empty tween fails the IsValid test in
    // AnimateCard.
    if (destination == nullptr || cardTransform == nullptr)
        return {};
    const float length = isPlayerCard ? s.cardAnimLength : s.o_cardAnimLength;
    const engine::Duration duration = Seconds(length);
    const engine::Duration start = Seconds(delay);
    const engine::Vector3 target = destination->Position();
    const float angle =
        isPlayerCard
            ? engine::Random::Range(s.playerMinRotationOffset, s.playerMaxRotationOffset)
            : engine::Random::Range(s.opponentMinRotationOffset, s.opponentMaxRotationOffset);
    // X and y are separate tweens so that each can follow its own curve, which bends the path.
    engine::Tweens::MoveX(*cardTransform, target.x, duration)
        .SetEaseWhenKeyed(isPlayerCard ? s.xPositionCurve : s.xPositionCurveOpponent)
        .SetDelay(start);
    // This tween stands for the whole flight in the return value; x and rotation share its delay
    // and duration.
    engine::Tween yMove =
        engine::Tweens::MoveY(*cardTransform, target.y, duration)
            .SetEaseWhenKeyed(isPlayerCard ? s.yPositionCurve : s.yPositionCurveOpponent)
            .SetDelay(start);
    engine::Tweens::LocalRotate(*cardTransform, engine::Vector3(0, 0, angle), duration)
        .SetEaseWhenKeyed(isPlayerCard ? s.rotationCurve : s.o_RotationCurve)
        .SetDelay(start);
    // Scaling starts with the movement but lasts longer or shorter by the offset: a length of 0.5
    // with an offset of 0.1 gives 0.6 s.
    engine::Tweens::Scale(*cardTransform,
                          isPlayerCard ? s.cardScaleEndValue : s.o_cardScaleEndValue,
                          Seconds(length + s.cardScaleAnimLengthOffset))
        .SetEaseWhenKeyed(isPlayerCard ? s.scaleCurve : s.o_ScaleCurve)
        .SetDelay(start);
    // All four tweens are already set up here; the test decides only whether the caller receives a
    // handle.
    if (isPlayerCard || forceTween)
        return yMove;
    return {};
}

engine::Task<void> GondelDealAnimation::DealAllCards(engine::RectTransform* playerPosition,
                                                     engine::RectTransform* opponentPosition,
                                                     engine::RectTransform* deckPosition) {
    // The seats and the deck can disappear while the coroutine waits, so they are passed as
    // references and resolved again at each use.
    return Run(&GondelDealAnimation::DealAllCardsBody, this,
               engine::Ref<engine::RectTransform>(playerPosition),
               engine::Ref<engine::RectTransform>(opponentPosition),
               engine::Ref<engine::RectTransform>(deckPosition));
}

engine::Task<void> GondelDealAnimation::DealAllCardsBody(
    engine::Ref<engine::RectTransform> playerPosition,
    engine::Ref<engine::RectTransform> opponentPosition,
    engine::Ref<engine::RectTransform> deckPosition) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound("DealCards");
    _playerPosition = playerPosition;
    _opponentPosition = opponentPosition;
    _deckPosition = deckPosition;
    // Must be reset before the shuffle is awaited: the previous deal's own cleanup raised the
    // counter, and a leftover value would end this deal early.
    _killsSinceDeal = 0;

    engine::GameObject* shuffle =
        ShuffleTemplate ? ShuffleTemplate->Instantiate(
                              CameraService::CurrentCanvasTransform(RenderModeType::Default))
                        : nullptr;
    _shuffleObject = engine::Ref<engine::GameObject>(shuffle);
    _shuffleAnimation = engine::Ref<ShuffleAnimation>(
        shuffle != nullptr ? shuffle->GetComponentInChildren<ShuffleAnimation>() : nullptr);
    // A missing shuffle is logged and the deal goes on to the cards.
    if (ShuffleAnimation* animation = _shuffleAnimation.Get())
        co_await TaskUtils::DoTask(animation->ShuffleCards(deckPosition.Get()),
                                   "DealAllCards-ShuffleCards", TaskType::Animation);
    else
        DebugLogUtils::Log("Deal template " + GameObject().Name() + " has no ShuffleAnimation",
                           LoggingLevel::Error);

    // A kill during the shuffle (a reconnect) ends the deal: no picture card
    // flies after it.
    if (_killsSinceDeal > 0)
        co_return;
    // Also only logged: the loop condition then skips all cards, while the wait and the cleanup
    // still run.
    if (!CardTemplate)
        DebugLogUtils::Log("Deal template " + GameObject().Name() + " has no CardTemplate",
                           LoggingLevel::Error);
    engine::Sequence sequence = engine::Tweens::Sequence();
    _dealtCards.clear();
    // Counting from 1 makes even the first pair wait one delayBetweenCards. Both cards of a pair
    // get the same index and so leave together.
    for (int32_t index = 1; CardTemplate && index <= cardsToDeal; ++index) {
        AnimateCard(true, index, sequence, _dealtCards, playerPosition.Get());
        AnimateCard(false, index, sequence, _dealtCards, opponentPosition.Get());
    }
    // Covers the player's last card. With 10 cards, a delay of 0.1, a length of 0.5 and an offset
    // of 0.1, that card leaves at 1.0 s and finishes scaling at 1.6 s, so the wait is 1600 ms. The
    // opponent's length does not enter the sum.
    const int32_t wait =
        GeneralUtilities::ToMiliseconds(delayBetweenCards * static_cast<float>(cardsToDeal) +
                                        _cardAnimLenght + _cardScaleAnimLenghtOffset);
    co_await TaskUtils::DoTask(engine::Delay(std::chrono::milliseconds(wait)),
                               "card deal animation delay", TaskType::Animation);
    // The normal end uses the same cleanup as a reconnect: the picture cards are destroyed, and
    // the references in _dealtCards then read as null.
    KillAnimationsOnReconnect();
}

void GondelDealAnimation::AnimateCard(bool isClient, int32_t index, engine::Sequence& sequence,
                                      std::vector<DealtCardsData>& dealAnimationDataList,
                                      engine::RectTransform* targetPosition) {
    if (!CardTemplate)
        return;
    engine::GameObject* card = CardTemplate->Instantiate(_deckPosition.Get());
    if (card == nullptr)
        return;
    // Recorded before anything can fail further down, so a card that gets no flight, for example
    // because its seat is gone, is still removed by the cleanup.
    _cardObjects.emplace_back(card);
    auto* rect = dynamic_cast<engine::RectTransform*>(&card->Transform());
    // The presenter's own rectangle is preferred; the card's root transform is the fallback and
    // may turn out not to be a rectangle, in which case no flight starts.
    if (auto* presenter = card->GetComponentInChildren<GondelCardPresenter>()) {
        presenter->HandleShadow(false, true);
        if (presenter->Rect() != nullptr)
            rect = presenter->Rect();
    }
    engine::Tween tween = CardDealAnimation(isClient, targetPosition,
                                            delayBetweenCards * static_cast<float>(index), rect);
    if (isClient)
        dealAnimationDataList.push_back(DealtCardsData{
            engine::Ref<engine::GameObject>(card), index, engine::Ref<engine::RectTransform>(rect),
            engine::Ref<engine::RectTransform>(targetPosition)});
    // Inserted at zero because the tween carries its own delay: index 3 with 0.1 between cards
    // already waits 0.3 s, and an offset here would add to it. Opponent cards return an empty
    // tween and fly outside the sequence.
    if (tween.IsValid())
        sequence.Insert(engine::Duration::zero(), tween);
}

void GondelDealAnimation::KillAnimationsOnReconnect() {
    // Counted even when there is nothing to destroy, since during the shuffle no card of this deal
    // exists yet and the counter is the only sign the coroutine gets.
    ++_killsSinceDeal;
    if (ShuffleAnimation* shuffle = _shuffleAnimation.Get())
        shuffle->ResetShuffle();
    KillAndDestroy(_cardObjects);
}

void GondelDealAnimation::ResetCards() {
    // The deck is known only once a deal has started; before that, or when it is gone, nothing
    // happens.
    engine::RectTransform* deck = _deckPosition.Get();
    if (deck == nullptr)
        return;
    // Goes by parentage and not by _cardObjects, so whatever else hangs under the deck is
    // destroyed as well.
    for (engine::Transform* child : deck->Children())
        engine::Destroy(&child->GameObject());
}

std::size_t GondelDealAnimation::LiveCardCount() const {
    std::size_t live = 0;
    // An object can still be reachable after its destruction was requested; such a card is not
    // counted as live.
    for (const engine::Ref<engine::GameObject>& card : _cardObjects)
        live += card && !card->IsDestroyRequested() ? 1 : 0;
    return live;
}
