/*
 * Animates a table deal with throwaway card objects: each card is made from a template at the
 * deck, listed, and moved, scaled, turned and faded by parallel tweens. The deal waits between the
 * two seats in a coroutine, while the discard run makes its cards in one go and staggers them by
 * tween delay. The card list and the shared tween id tie it together: a finished fade takes its
 * card off the list, and a reconnect kills the tweens by id and destroys whatever is still listed.
 * Init has to run before the operations a reconnect should be able to cancel.
 */
#include "gondel/flow/cards/GondelDealAndDiscardAnimationHandler.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "cardgame/services/TaskUtils.h"
#include "engine/anim/ClipInfo.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

namespace {

// The template's times are float seconds, while the tweens and waits take a Duration; going
// through milliseconds, 0.3 becomes 300 ms.
engine::Duration Seconds(float seconds) {
    return std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(seconds));
}

}  // namespace

// Silently does nothing when the platform has no audio controller, so the animation does not
// depend on sound. Being static, it can be called from tween callbacks that hold no handler.
void GondelDealAndDiscardAnimationHandler::PlaySound(const char* name) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(name, false);
}

// Hands over the _token held at the time of the call, so an Init made during a wait does not
// change what that wait listens to. The callers ignore the result: DealBody looks at the token
// itself, and PlayBaseBody goes on either way.
engine::Task<bool> GondelDealAndDiscardAnimationHandler::Wait(int ms) {
    return TaskUtils::DoTask(engine::Delay(std::chrono::milliseconds(ms), _token),
                             "delay " + std::to_string(ms), TaskType::Delay);
}

void GondelDealAndDiscardAnimationHandler::PlayBaseAnimation() {
    engine::Forget(Run(&GondelDealAndDiscardAnimationHandler::PlayBaseBody, this),
                   "GondelDealAndDiscardAnimationHandler.PlayBaseAnimation");
}

engine::Task<void> GondelDealAndDiscardAnimationHandler::PlayBaseBody() {
    PlaySound(SLIDE_IN_SOUND);
    // Stays 0 without a player or a default clip; the wait is then 0 ms and the object goes away
    // without having shown anything. A clip of 1.25 seconds gives a wait of 1250 ms.
    float length = 0;
    if (engine::ClipPlayer* player = _animationComponent.Get()) {
        player->Play();
        if (std::optional<engine::ClipInfo> clip = player->GetClip(player->DefaultClip()))
            length = clip->length;
    }
    co_await Wait(static_cast<int>(length * 1000));
    DestroySelf();
}

void GondelDealAndDiscardAnimationHandler::DealCards() {
    engine::Forget(Run(&GondelDealAndDiscardAnimationHandler::DealBody, this),
                   "GondelDealAndDiscardAnimationHandler.DealCards");
}

engine::Task<void> GondelDealAndDiscardAnimationHandler::DealBody() {
    const int pause = static_cast<int>(delayBetweenPlayers * 1000);
    for (int i = 0; i < cardsToDeal && !_token.IsCancellationRequested(); ++i) {
        // The pause and the tween delay add up, because the loop itself advances by one pause per
        // pair. With delayBetweenPlayers 0.2 and delayBetweenCards 0.1, pair 2 is reached after
        // 0.4 s and its player card has 0.2 s of delay, so it starts at 0.6 s; the opponent's card
        // follows at 0.8 s.
        const float delay = delayBetweenCards * static_cast<float>(i);
        AnimateCard(true, playerPosition.Get(), delay);
        co_await Wait(pause);
        // A kill during the pause: the opponent's card of this pair is not
        // dealt either.
        if (_token.IsCancellationRequested())
            co_return;
        AnimateCard(false, opponentPosition.Get(), delay);
    }
}

// Null when the template is unset or gives no object. A card is listed before any tween is set on
// it, so a reconnect can destroy it at any point of its flight.
engine::GameObject* GondelDealAndDiscardAnimationHandler::MakeCard() {
    engine::RectTransform* deck = deckPosition.Get();
    engine::GameObject* card = CardTemplate ? CardTemplate->Instantiate(deck) : nullptr;
    if (card == nullptr)
        return nullptr;
    _cardsAnimated.emplace_back(card);
    return card;
}

// Takes the card off the list but leaves the object itself in place. Entries whose object is
// already destroyed are swept out as well, so a null card is a valid argument.
void GondelDealAndDiscardAnimationHandler::CardDone(engine::GameObject* card) {
    std::erase_if(_cardsAnimated, [card](const engine::Ref<engine::GameObject>& listed) {
        return !listed || listed.Get() == card;
    });
}

void GondelDealAndDiscardAnimationHandler::AnimateCard(bool isPlayerCard,
                                                       engine::RectTransform* destination,
                                                       float delay) {
    // Checked before MakeCard, so that a missing seat does not leave an unmoving card at the deck.
    if (destination == nullptr)
        return;
    engine::GameObject* card = MakeCard();
    if (card == nullptr)
        return;
    // Each new card goes to the start of the sibling order, ahead of the cards made before it.
    card->Transform().SetAsFirstSibling();

    engine::Transform& t = card->Transform();
    const engine::Vector3 target = destination->Position();
    const engine::Duration duration = Seconds(cardAnimationLenght);
    const engine::Duration start = Seconds(delay);
    // The offset moves the player's landing point and leaves the opponent's as it is: with a
    // target x of 300 and an offset of -20, a player card lands at 280 and an opponent card at
    // 300.
    const float x = target.x + (isPlayerCard ? xPositionOffest : 0.f);
    const float y = target.y + (isPlayerCard ? yPositionOffest : 0.f);
    // X and Y are separate tweens so that each axis can follow its own curve, which lets the path
    // bend. The X tween is kept in a variable because the sound is added to it for player cards
    // alone.
    engine::Tween moveX = engine::Tweens::MoveX(t, x, duration);
    moveX.SetEaseWhenKeyed(xPositionCurve).SetDelay(start).SetId(TWEENS_ANIMATIONS_ID);
    if (isPlayerCard)
        moveX.OnStart([] { PlaySound(DEAL_SINGLE_SOUND); });
    engine::Tweens::MoveY(t, y, duration)
        .SetEaseWhenKeyed(yPositionCurve)
        .SetDelay(start)
        .SetId(TWEENS_ANIMATIONS_ID);
    engine::Tweens::Scale(t, isPlayerCard ? playerScaleAmount : opponentScaleAmount, duration)
        .SetEaseWhenKeyed(ScaleCurve)
        .SetDelay(start)
        .SetId(TWEENS_ANIMATIONS_ID);
    // A fresh random angle per card within the seat's range, so that the landed cards do not lie
    // in one exact line.
    const float angle =
        isPlayerCard ? engine::Random::Range(playerMinRotationOffset, playerMaxRotationOffset)
                     : engine::Random::Range(opponentMinRotationOffset, opponentMaxRotationOffset);
    engine::Tweens::LocalRotate(t, engine::Vector3(0, 0, angle), duration)
        .SetEaseWhenKeyed(RotationCurve)
        .SetDelay(start)
        .SetId(TWEENS_ANIMATIONS_ID);
    // The fade's callback can run after the handler or the card is destroyed, so it holds Refs and
    // asks for the objects again instead of keeping raw pointers.
    engine::Ref<GondelDealAndDiscardAnimationHandler> self(this);
    engine::Ref<engine::GameObject> flown(card);
    // The fade has the same delay and duration as the other tweens, so its end stands for the end
    // of the whole flight. A card without a CanvasGroup gets no callback and stays listed until it
    // is destroyed.
    if (engine::CanvasGroup* group = card->GetComponent<engine::CanvasGroup>())
        engine::Tweens::Fade(*group, fadeTo, duration)
            .SetEaseWhenKeyed(FadeCurve)
            .SetDelay(start)
            .SetId(TWEENS_ANIMATIONS_ID)
            .OnComplete([self, flown] {
                if (GondelDealAndDiscardAnimationHandler* handler = self.Get())
                    handler->CardDone(flown.Get());
            });
}

// Nothing waits in this loop: all the cards exist at once and the growing tween delay spaces them.
// With delayBetweenDiscardCards 0.2, three cards start at 0, 0.2 and 0.4 seconds.
void GondelDealAndDiscardAnimationHandler::DiscardCards() {
    for (int i = 0; i < cardsToDiscard && !_token.IsCancellationRequested(); ++i)
        AnimateDiscardCard(delayBetweenDiscardCards * static_cast<float>(i));
}

void GondelDealAndDiscardAnimationHandler::AnimateDiscardCard(float delay) {
    engine::RectTransform* pile = discardPile.Get();
    if (pile == nullptr)
        return;
    engine::GameObject* card = MakeCard();
    if (card == nullptr)
        return;
    PlaySound(DISCARD_SINGLE_SOUND);
    card->Transform().SetAsFirstSibling();

    engine::Transform& t = card->Transform();
    const engine::Vector3 target = pile->Position();
    const engine::Duration duration = Seconds(cardAnimationLenght);
    const engine::Duration start = Seconds(delay);
    engine::Tweens::MoveX(t, target.x, duration)
        .SetEaseWhenKeyed(xPositionCurve)
        .SetDelay(start)
        .SetId(TWEENS_ANIMATIONS_ID)
        .OnStart([] { PlaySound(DISCARD_SINGLE_SOUND); });
    engine::Tweens::MoveY(t, target.y, duration)
        .SetEaseWhenKeyed(yPositionCurve)
        .SetDelay(start)
        .SetId(TWEENS_ANIMATIONS_ID);
    engine::Tweens::Scale(t, discardCardScaleAmount, duration)
        .SetEaseWhenKeyed(discardScaleCurve)
        .SetDelay(start)
        .SetId(TWEENS_ANIMATIONS_ID);
    engine::Tweens::LocalRotate(
        t,
        engine::Vector3(0, 0,
                        engine::Random::Range(discardMinRotationOffset, discardMaxRotationOffset)),
        duration)
        .SetEaseWhenKeyed(RotationCurve)
        .SetDelay(start)
        .SetId(TWEENS_ANIMATIONS_ID);
    // Both the bookkeeping and the pile's pulse hang on the fade, so a card without a CanvasGroup
    // still flies but lands without either.
    engine::CanvasGroup* group = card->GetComponent<engine::CanvasGroup>();
    if (group == nullptr)
        return;
    engine::Ref<GondelDealAndDiscardAnimationHandler> self(this);
    engine::Ref<engine::GameObject> flown(card);
    engine::Ref<engine::RectTransform> pulsed(pile);
    // The pulse's values are copied out of the handler, since the last card can land after the
    // handler is gone and the pile should still pulse.
    const float pulseScale = discardCardScaleAmount;
    // Half the gap between two landings: the pulse goes out and back in two loops, so with a gap
    // of 0.2 s it takes 0.1 s each way and is over when the next card lands.
    const engine::Duration pulse = Seconds(delayBetweenDiscardCards * 0.5f);
    const engine::AnimationCurve pulseCurve = discardScaleCurve;
    engine::Tweens::Fade(*group, fadeTo, duration)
        .SetEaseWhenKeyed(FadeCurve)
        .SetDelay(start)
        .SetId(TWEENS_ANIMATIONS_ID)
        .OnComplete([self, flown, pulsed, pulseScale, pulse, pulseCurve] {
            if (GondelDealAndDiscardAnimationHandler* handler = self.Get())
                handler->CardDone(flown.Get());
            // No id: a reconnect's kill leaves the pile's pulse to finish.
            if (engine::RectTransform* target = pulsed.Get())
                engine::Tweens::Scale(*target, engine::Vector3(pulseScale, pulseScale, pulseScale),
                                      pulse)
                    .SetEaseWhenKeyed(pulseCurve)
                    .SetLoops(2, engine::LoopType::Yoyo);
        });
}

void GondelDealAndDiscardAnimationHandler::ResetCards() {
    for (engine::Transform* child : GameObject().Transform().Children())
        engine::Destroy(&child->GameObject());
}

void GondelDealAndDiscardAnimationHandler::KillAnimationsOnReconnect() {
    // The token goes first, so that a deal still in its pause throws no further card once it
    // resumes. Without an Init there is no source to cancel.
    if (_cancellationTokenSource)
        _cancellationTokenSource->Cancel();
    // Killed without completing, so the fades' callbacks do not run and the list is emptied by the
    // loop below alone.
    engine::Tweens::KillById(TWEENS_ANIMATIONS_ID, false);
    while (!_cardsAnimated.empty()) {
        // A listed card may have been destroyed by other means, for instance with its parent; its
        // entry is then just dropped.
        if (engine::GameObject* card = _cardsAnimated.back().Get())
            engine::Destroy(card);
        _cardsAnimated.pop_back();
    }
    DestroySelf();
}

void GondelDealAndDiscardAnimationHandler::PlayDiscardIndicatorEntry() {
    PlaySound(SHUFFLE_SOUND);
    if (engine::ClipPlayer* player = _discardIndicatorAnimComponent.Get())
        player->Play(DISCARD_INDICATOR_ENTRY_ANIM);
}

void GondelDealAndDiscardAnimationHandler::PlayDiscardIndicatorExit() {
    if (engine::ClipPlayer* player = _discardIndicatorAnimComponent.Get())
        player->Play(DISCARD_INDICATOR_EXIT_ANIM);
}

void GondelDealAndDiscardAnimationHandler::DestroySelf() {
    engine::Destroy(&GameObject());
}

void GondelDealAndDiscardAnimationHandler::Init(engine::RectTransform* /*clientPlayerRect*/,
                                                engine::RectTransform* /*opponentPlayerRect*/) {
    // Replaces any earlier source without cancelling it; the token is taken anew with it, so later
    // waits and checks follow the new source.
    _cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    _token = _cancellationTokenSource->Token();
}

// Gives a snapshot in the order the cards were made, leaving out those already destroyed; changing
// the returned vector does not touch the handler's list.
std::vector<engine::GameObject*> GondelDealAndDiscardAnimationHandler::CardsAnimated() const {
    std::vector<engine::GameObject*> cards;
    for (const engine::Ref<engine::GameObject>& card : _cardsAnimated)
        if (card)
            cards.push_back(card.Get());
    return cards;
}
