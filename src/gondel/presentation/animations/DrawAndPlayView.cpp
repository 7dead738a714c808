/*
 * Keeps the drawn cards in _idleCards from their landing on the table until they leave for the
 * hand. AddCardToDeck appends a card and awaits its flight, Play and Pass lock the buttons, stop
 * the cards' motion and report the choice, and MoveCardToDeck takes the cards off the front one by
 * one. The DrawAnimationController does the moving; without one, cards are still queued and taken
 * off, but do not fly.
 */
#include "gondel/presentation/animations/DrawAndPlayView.h"

#include <chrono>
#include <cmath>
#include <tuple>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/SetShown.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

namespace {

void SetInteractable(engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* b = button.Get())
        b->SetInteractable(interactable);
}

}  // namespace

void DrawAndPlayView::Created() {
    // This class only hides the visuals, here and in SendToHand; whoever drives the view has to
    // show them. SetSelection shows just the buttons.
    ToggleVisuals(false);
    ToggleButtons(false);
    SetButtonInteractivity(false);
}

void DrawAndPlayView::ToggleVisuals(bool isActive) {
    if (engine::GameObject* visuals = _visuals.Get())
        visuals->SetActive(isActive);
}

void DrawAndPlayView::SetSelection() {
    SetButtonInteractivity(true);
    ToggleButtons(true);
}

void DrawAndPlayView::ToggleButtons(bool isActive) {
    SetShown(_playButton, isActive);
    SetShown(_KeepButton, isActive);
}

void DrawAndPlayView::SetButtonInteractivity(bool isInteractable) {
    SetInteractable(_playClickArea, isInteractable);
    SetInteractable(_playButton, isInteractable);
    SetInteractable(_KeepButton, isInteractable);
    SetInteractable(_keepClickArea, isInteractable);
}

engine::Task<void> DrawAndPlayView::AddCardToDeck(BaseCardPresenter* baseCardPresenter,
                                                  int numberOfCards, bool isPlayable) {
    auto* card = dynamic_cast<GondelCardPresenter*>(baseCardPresenter);
    // The cast also gives null for a null presenter, which therefore takes the same path.
    if (card == nullptr) {
        DebugLogUtils::Log("Draw and play card is not gondelCardPresenter", LoggingLevel::Error);
        return engine::CompletedTask();
    }
    return Run(&DrawAndPlayView::Present, this, engine::Ref<GondelCardPresenter>(card),
               numberOfCards, isPlayable);
}

engine::Task<void> DrawAndPlayView::Present(engine::Ref<GondelCardPresenter> card,
                                            int numberOfCards, bool isPlayable) {
    engine::RectTransform* parent = isPlayable ? _drawAndPlayParent.Get() : _drawParent.Get();
    engine::Vector2 target = parent != nullptr ? parent->AnchoredPosition() : engine::Vector2{};
    if (numberOfCards >= 2) {
        // Counted before this card is appended, so the first card has k = 0.
        const float k = static_cast<float>(_idleCards.size());
        // For 3 cards and a _spread of 100, floor(1.5) is 1, so the cards land at -100, 0 and +100
        // from the parent's anchored position.
        target.x -= std::floor(numberOfCards * 0.5f) * _spread - _spread * k;
    }
    // Appended before the flight starts, so a choice made while the card is still flying stops its
    // motion too.
    _idleCards.emplace_back(card.Get());
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound("PlayerThrowCard");
    DrawAnimationController* controller = _drawAnimationController.Get();
    if (controller == nullptr)
        co_return;
    co_await controller->DrawToPresentation(card.Get(), parent, target);
    // Looked up again because the controller may have gone during the flight. The choice may also
    // have been made or the cards sent off by then, and in either case the idle motion must not
    // start. A card that has gone arrives in PassNPlayIdle as null, which ends at once.
    controller = _drawAnimationController.Get();
    if (controller != nullptr && numberOfCards <= 1 && !_idleCards.empty() &&
        !_didConfirmedLastCard)
        engine::Forget(controller->PassNPlayIdle(card.Get()), "DrawAndPlayView.PassNPlayIdle");
}

void DrawAndPlayView::Play() {
    if (ActionPerformed.Count() == 0)
        return;
    // Runs before the event, so listeners find the buttons locked and the cards' tweens stopped,
    // and can start new motions without the idle loop pulling against them.
    OnActionPerformed();
    ActionPerformed.Invoke(true, false);
}

void DrawAndPlayView::Pass() {
    if (ActionPerformed.Count() == 0)
        return;
    OnActionPerformed();
    ActionPerformed.Invoke(false, true);
}

void DrawAndPlayView::OnActionPerformed() {
    _didConfirmedLastCard = true;
    SetButtonInteractivity(false);
    DrawAnimationController* controller = _drawAnimationController.Get();
    if (controller == nullptr)
        return;
    // A card of another kind becomes null in the cast, which KillAnimation accepts.
    for (engine::Ref<BaseCardPresenter>& card : _idleCards)
        controller->KillAnimation(dynamic_cast<GondelCardPresenter*>(card.Get()));
}

engine::Task<void> DrawAndPlayView::MoveCardToDeck(IPlayer& player) {
    return Run(&DrawAndPlayView::SendToHand, this, &player);
}

engine::Task<void> DrawAndPlayView::SendToHand(IPlayer* receiver) {
    ToggleVisuals(false);
    // Weak across the waits: a reconnect rebuilds the seats meanwhile (a
    // seat that is no engine object is kept as given).
    const engine::Ref<IPlayer> weak(receiver);
    // Called afresh at each use instead of keeping its result: it gives null once a seat that is
    // an engine object has gone.
    const auto seat = [weak, receiver] { return weak.Life() != nullptr ? weak.Get() : receiver; };
    while (!_idleCards.empty()) {
        engine::Ref<BaseCardPresenter> next = _idleCards.front();
        _idleCards.pop_front();
        auto* card = dynamic_cast<GondelCardPresenter*>(next.Get());
        DrawAnimationController* controller = _drawAnimationController.Get();
        IPlayer* player = seat();
        // With the seat gone there is no hand to fly to, so the remaining cards are dropped by the
        // clear after the loop.
        if (player == nullptr)
            break;
        if (card == nullptr || controller == nullptr)
            continue;
        engine::RectTransform* deck = player->GetDeckRect();
        // Only the client's hand supplies a sorted place and angle; for another player the card
        // flies to the deck rectangle's local origin.
        engine::Vector3 position{0, 0, 0};
        engine::Vector3 rotation{0, 0, 0};
        if (player->IsClient())
            std::tie(position, rotation) = player->GetObjectSortedPosition(card);
        // Runs when the card's flight ends, so the seat is looked up once more before it receives
        // the card and reveals its deck.
        auto onComplete = [seat](GondelCardPresenter* arrived) {
            IPlayer* owner = seat();
            if (owner == nullptr)
                return;
            owner->ReceiveTableObject(static_cast<BaseCardPresenter*>(arrived));
            owner->RevealPlayerDeck(true, true, false);
        };
        // Every card but the last flies unawaited and the loop goes on after 60 ms, so the flights
        // overlap: three cards start at about 0, 60 and 120 ms. Awaiting the last flight keeps the
        // task open until that card has arrived.
        if (!_idleCards.empty()) {
            engine::Forget(controller->DrawToHand(card, deck, position, rotation, onComplete),
                           "DrawAndPlayView.DrawToHand");
            co_await TaskUtils::DoTask(
                engine::Delay(std::chrono::milliseconds(
                    GeneralUtilities::ToMiliseconds(DELAY_BETWEEN_CARDS_TO_DECK))),
                "Delay between draw cards to deck", TaskType::Delay);
        } else {
            co_await controller->DrawToHand(card, deck, position, rotation, onComplete);
        }
    }
    _idleCards.clear();
}

engine::Task<void> DrawAndPlayView::AnimateOpponentCard(
    GondelCardPresenter* card, engine::Transform* parent,
    DrawAnimationController::OnCardDone onComplete) {
    DrawAnimationController* controller = _drawAnimationController.Get();
    // Without a controller the returned task is already complete and onComplete is not called.
    if (controller == nullptr)
        return engine::CompletedTask();
    return controller->OpponentDraw(card, parent, std::move(onComplete));
}
