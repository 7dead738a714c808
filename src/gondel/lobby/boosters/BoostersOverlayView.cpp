/*
 * Presents the booster card that the bar gives and flies the player's picked card to its waiting
 * place. SetOverlayCard stores the card, and ShowOverlay later creates a fresh presenter and draws
 * the stored card on it. CardRequested works on a card from outside and reports its arrival
 * through the completion source, so the caller can go on with the swap.
 */
#include "gondel/lobby/boosters/BoostersOverlayView.h"

#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/records/GondelHand.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"

engine::Task<void> BoostersOverlayView::ShowOverlay() {
    return Run(&BoostersOverlayView::ShowOverlayTask, this);
}

engine::Task<void> BoostersOverlayView::ShowOverlayTask() {
    if (engine::Button* cancel = _cancelButton.Get())
        cancel->SetInteractable(true);
    // A card of an earlier opening that never went to the hand (a cancel)
    // would stay under the new one.
    if (BaseCardPresenter* previous = _baseCardPresenter.Get())
        if (previous->Transform().Parent() == _boosterParent.Get())
            engine::Destroy(&previous->GameObject());
    // Cleared before the new card is made, so the getter returns null, not the earlier card,
    // during the frame's wait and when no card can be made.
    _baseCardPresenter = {};
    engine::GameObject* made = _baseCardTemplate != nullptr
                                   ? _baseCardTemplate->Instantiate(_boosterParent.Get())
                                   : nullptr;
    if (made != nullptr)
        made->Transform().SetLocalScale(
            {_cardSizeMultiplier, _cardSizeMultiplier, _cardSizeMultiplier});
    // The new card may be destroyed during the frame below, so it is held as a Ref and checked
    // again.
    const engine::Ref<engine::GameObject> card(made);
    co_await engine::NextFrame();
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(CARD_APPEAR_SOUND);
    BaseCardPresenter* presenter = card ? card->GetComponent<BaseCardPresenter>() : nullptr;
    if (presenter == nullptr)
        co_return;
    _baseCardPresenter = engine::Ref<BaseCardPresenter>(presenter);
    presenter->RevealCard();
    // The stored card is read after the frame, so a SetOverlayCard call during that wait still
    // counts; a later one shows only at the next opening.
    presenter->InitView(_givenCard);
}

void BoostersOverlayView::OnOverlayClose() {
    if (engine::Button* cancel = _cancelButton.Get())
        cancel->SetInteractable(false);
}

engine::Task<void> BoostersOverlayView::CardRequested(
    BaseCardPresenter* card, std::shared_ptr<engine::TaskCompletionSource<void>> source) {
    // The raw pointer becomes a Ref here, before any wait, so the flight can tell when the card is
    // gone.
    return Run(&BoostersOverlayView::CardFlight, this, engine::Ref<BaseCardPresenter>(card),
               std::move(source));
}

engine::Task<void> BoostersOverlayView::CardFlight(
    engine::Ref<BaseCardPresenter> card,
    std::shared_ptr<engine::TaskCompletionSource<void>> source) {
    engine::Transform* place = _chosenCardPosition.Get();
    if (card && place != nullptr) {
        engine::Transform& moved = card->Transform();
        moved.SetParent(place, engine::KeepWorld::Yes);
        const engine::Duration duration = engine::Seconds(CARD_MOVE_DURATION);
        // Rotation and move share duration and ease and so end together; awaiting the move alone
        // is enough. Both targets are read once, at the start, and do not follow a place that
        // moves later.
        engine::Tweens::Rotate(moved, place->EulerAngles(), duration)
            .SetEase(engine::Ease::OutExpo);
        engine::Tween flight = engine::Tweens::Move(moved, place->Position(), duration);
        flight.SetEase(engine::Ease::OutExpo);
        co_await flight.Completion();
    }
    // Reached also when the card or the place is missing, so a caller waiting on the source is not
    // left hanging. TrySetResult accepts a source that is already completed.
    if (source != nullptr)
        source->TrySetResult();
}

void BoostersOverlayView::SetOverlayCard(const BoosterBarData& data) {
    // An empty code would give no card to draw, so the stored one stays.
    if (!data.GeneratedBooster.empty())
        _givenCard = GondelHand::GetCardFromValue(data.GeneratedBooster);
}

BaseCardPresenter* BoostersOverlayView::GetBoosterBaseCardPresenter() const {
    return _baseCardPresenter.Get();
}
