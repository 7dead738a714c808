/*
 * Shows dealt booster cards in the layout's slots, plays the entry animation, then sends the cards
 * one by one to the client's deck rect. InitCards drives the whole chain, and its body runs
 * StartAnimFlow, which awaits the entry before the flights. The counters _cardsDealt and
 * _cardsHandedOver tie the steps together: a landing and the final sweep both go through
 * CardArrived, which stops at the dealt count. Pointers needed after a wait are held as Held or
 * Ref and read again, because the seat, the animator or the view may be gone by then.
 */
#include "gondel/lobby/boosters/BoosterCardDealView.h"

#include <exception>
#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/players/Held.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tween/Tweens.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "platform/common/GeneralUtilities.h"

namespace {

engine::Duration WholeMilliseconds(float seconds) {
    return engine::Milliseconds(GeneralUtilities::ToMiliseconds(seconds));
}

engine::Task<void> Landing(engine::Task<bool> move) {
    co_await move;
}

engine::Task<void> Landed() {
    co_return;
}

}  // namespace

engine::Task<void> BoosterCardDealView::InitCards(IPlayer* clientPlayer, std::vector<Card> cards,
                                                  std::function<void()> onCardArrivedToHand) {
    _onCardArrivedToHand = std::move(onCardArrivedToHand);
    // The size is read before the vector is moved into the body below; a moved-from vector no
    // longer gives a reliable count.
    _cardsDealt = cards.size();
    _cardsHandedOver = 0;
    return Run(&BoosterCardDealView::InitCardsBody, this, clientPlayer, std::move(cards));
}

engine::Task<void> BoosterCardDealView::InitCardsBody(IPlayer* clientPlayer,
                                                      std::vector<Card> cards) {
    // The seat across the waits: a reconnect may rebuild it meanwhile.
    const Held<IPlayer> seat(clientPlayer);
    try {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // Cards and slots pair by index. With 5 cards and 3 slots, the first 3 are shown and
            // fly, and the other 2 are handed on by the sweep at the end.
            engine::Transform* slot = i < _cardsHolder.size() ? _cardsHolder[i].Get() : nullptr;
            if (slot == nullptr)
                break;
            std::shared_ptr<engine::Template> asset = co_await TaskUtils::DoTask(
                KeyedAssetsUtils::LoadKeyedAssetReference(_cardAsset),
                "LoadKeyedAssetReference _cardAsset", TaskType::LoadKeyedAsset);
            // No art: the deal ends here, and the cards go in without a show.
            if (!asset) {
                HandOverTheRest();
                co_return;
            }
            engine::GameObject* made = asset->Instantiate(slot);
            if (made == nullptr)
                break;
            made->Transform().SetLocalPosition({0, 0, 0});
            auto* presenter =
                made->GetComponentInChildren<BaseCardPresenter>(engine::IncludeInactive::Yes);
            // A card without a presenter gets no flight, but it stays in the dealt count, so the
            // sweep still hands it on.
            if (presenter == nullptr)
                continue;
            if (auto* gondel = dynamic_cast<GondelCardPresenter*>(presenter))
                gondel->SetCardStaticState(true);
            presenter->InitView(cards[i]);
            presenter->RevealCard();
        }
        co_await StartAnimFlow(seat.Get());
    } catch (...) {
        HandOverTheRest();
        throw;
    }
    // Covers the cards that had no slot, presenter or flight. When all have landed the counts are
    // equal and this does nothing.
    HandOverTheRest();
}

engine::Task<void> BoosterCardDealView::StartAnimFlow(IPlayer* clientPlayer) {
    return Run(&BoosterCardDealView::StartAnimFlowBody, this, clientPlayer);
}

engine::Task<void> BoosterCardDealView::StartAnimFlowBody(IPlayer* clientPlayer) {
    const Held<IPlayer> seat(clientPlayer);
    co_await PlayEntryAnim();
    co_await PlayMoveCardToHand(seat.Get());
}

engine::Task<void> BoosterCardDealView::PlayEntryAnim() {
    return Run(&BoosterCardDealView::PlayEntryAnimBody, this);
}

engine::Task<void> BoosterCardDealView::PlayEntryAnimBody() {
    engine::Animator* animator = GameObject().GetComponent<engine::Animator>();
    // Without an animator there is nothing to wait for, and the flights start at once.
    if (animator == nullptr)
        co_return;
    const engine::Ref<engine::Animator> kept(animator);
    animator->SetTrigger(ANIM_ENTRY);
    // The trigger needs a frame to take the animator into the entry state; read earlier, the
    // length would be that of the state before it.
    co_await engine::NextFrame();
    const engine::Animator* live = kept.Get();
    // An animator destroyed during that frame gives length 0, so the flow goes on without an entry
    // wait.
    const float length = live != nullptr ? live->GetCurrentStateInfo(0).Length() : 0;
    co_await engine::Delay(WholeMilliseconds(length));
}

engine::Task<void> BoosterCardDealView::PlayMoveCardToHand(IPlayer* clientPlayer) {
    return Run(&BoosterCardDealView::PlayMoveCardToHandBody, this, clientPlayer);
}

engine::Task<void> BoosterCardDealView::PlayMoveCardToHandBody(IPlayer* clientPlayer) {
    const Held<IPlayer> seat(clientPlayer);
    std::vector<engine::Task<void>> flights;
    for (const engine::Ref<engine::Transform>& slotRef : _cardsHolder) {
        // Re-read after each wait: a seat rebuilt meanwhile ends the flights
        // (the reconnect deals its hand again).
        clientPlayer = seat.Get();
        if (clientPlayer == nullptr)
            break;
        engine::RectTransform* parent = clientPlayer->GetDeckRect();
        engine::Transform* slot = slotRef.Get();
        BaseCardPresenter* card =
            slot != nullptr ? slot->GameObject().GetComponentInChildren<BaseCardPresenter>(
                                  engine::IncludeInactive::Yes)
                            : nullptr;
        // An empty slot is passed over without the pause between cards.
        if (card == nullptr)
            continue;
        const auto [position, rotation] = clientPlayer->GetObjectSortedPosition(card);
        // The target is used as a local position, so the card must be under the deck rect before
        // its tween starts. Keeping the world placement stops it from jumping on screen.
        if (engine::RectTransform* rect = card->Rect())
            rect->SetParent(parent, engine::KeepWorld::Yes);
        flights.push_back(AnimateCard(card, position, rotation));
        // Flights overlap when the delay is shorter than the move. With both at 0.5 s, three cards
        // start at about 0, 0.5 and 1 s, each as the one before it lands. The pause also follows
        // the last card.
        co_await engine::Delay(WholeMilliseconds(_delayBetweenCardsTween));
    }
    // Flights already started are awaited even when a lost seat cut the loop short.
    co_await engine::WhenAll(flights);
}

// A plain function, not a coroutine: both tweens are set up during the call, and the returned task
// only waits for the move.
engine::Task<void> BoosterCardDealView::AnimateCard(BaseCardPresenter* cardHolder,
                                                    engine::Vector3 position,
                                                    engine::Vector3 rotation) {
    engine::RectTransform* rect = cardHolder != nullptr ? cardHolder->Rect() : nullptr;
    // A card that cannot fly counts as landed right away, so the hand does not wait for it.
    if (rect == nullptr) {
        CardArrived();
        return Landed();
    }
    const engine::Duration duration = engine::Seconds(static_cast<double>(_moveToHandDuration));
    engine::Tweens::LocalRotate(*rect, rotation, duration).SetEaseWhenKeyed(_rotateToHandCurve);
    // The tween's callback may run after the view or the card is destroyed, so it holds Refs and
    // checks each one separately.
    const engine::Ref<BoosterCardDealView> self(this);
    const engine::Ref<engine::GameObject> flying(&cardHolder->GameObject());
    engine::Tween move = engine::Tweens::LocalMove(*rect, position, duration);
    move.SetEaseWhenKeyed(_moveToHandCurve).OnComplete([self, flying] {
        // The hand is told before the flying card is hidden, so the hand can show its own card
        // first.
        if (BoosterCardDealView* view = self.Get())
            view->CardArrived();
        if (engine::GameObject* card = flying.Get()) {
            card->SetActive(false);
            engine::Destroy(card);
        }
    });
    return Landing(move.Completion());
}

void BoosterCardDealView::CardArrived() {
    // Stops a flight that completes after the sweep from handing its card on a second time.
    if (_cardsHandedOver >= _cardsDealt)
        return;
    // Counted before the callback runs, so a callback that leads back here or throws cannot make
    // the same card count twice.
    ++_cardsHandedOver;
    if (_onCardArrivedToHand)
        _onCardArrivedToHand();
}

void BoosterCardDealView::HandOverTheRest() {
    while (_cardsHandedOver < _cardsDealt)
        CardArrived();
}
