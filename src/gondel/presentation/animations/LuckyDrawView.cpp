/*
 * Runs the lucky-draw overlay from setup to teardown. Init shows one of the two spreads. On the
 * client's side a tap goes through CardSelected into PickClientCard, which waits out the selection
 * clip and hands the card to the handler, while ShowOpponentSelect runs the opponent's pick and
 * returns the card to its awaiter. Both paths take the picked card out of its list before
 * DestroyView runs, because DestroyCards destroys whatever the lists still hold. The cancellation
 * source exists while a client pick is waiting, so a teardown from outside can stop that pick.
 */
#include "gondel/presentation/animations/LuckyDrawView.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/services/CameraService.h"
#include "engine/core/Destroy.h"
#include "engine/core/Random.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/presentation/table/GondelCardView.h"
#include "gondel/rules/specialcards/ILuckyDrawHandler.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Without an audio controller the view carries on silently.
void PlaySound(const char* key) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(key);
}

void SetActive(engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get())
        o->SetActive(active);
}

}  // namespace

void LuckyDrawView::Init(IPlayer& player, const std::vector<Card>& cards,
                         ILuckyDrawHandler* luckyDrawHandler) {
    _luckyDrawHandler = luckyDrawHandler;
    const bool isClient = player.IsClient();
    // Both holders are set on each call, so the result does not depend on which one the template
    // left active.
    SetActive(_clientHolder, isClient);
    SetActive(_opponentHolder, !isClient);
    if (isClient) {
        InitClient(cards);
        return;
    }
    // The opponent's spread shows backs until its pick is revealed.
    for (engine::Ref<GondelCardPresenter>& card : _opponentCards)
        if (GondelCardPresenter* c = card.Get())
            if (GondelCardView* view = c->CardView())
                if (engine::Image* back = view->_backImage.Get())
                    back->GameObject().SetActive(true);
}

void LuckyDrawView::InitClient(const std::vector<Card>& cards) {
    // The server's list may be shorter than the spread: show what it sent.
    if (cards.size() < _clientCards.size())
        QuarloLogger::Warn("LuckyDrawView: " + std::to_string(cards.size()) + " cards for " +
                           std::to_string(_clientCards.size()) +
                           " slots; the unused slots are hidden");
    // Slots and cards pair up by index. With 5 slots and 3 cards, slots 0 to 2 are filled and
    // slots 3 and 4 are hidden; a sixth card would never be read.
    for (std::size_t i = 0; i < _clientCards.size(); ++i) {
        GondelCardPresenter* card = _clientCards[i].Get();
        if (card == nullptr)
            continue;
        if (i >= cards.size()) {
            card->GameObject().SetActive(false);
            continue;
        }
        card->InitView(cards[i]);
        card->RevealCard();
        // A spread card only reports that it was touched.
        card->SetCardStaticState(true);
        card->OnStaticCardInteracted.Resubscribe(this, &LuckyDrawView::CardSelected);
    }
    PlaySound("LuckyDrawAppear");
}

// Walks the current list, so it has to run before a card is erased or the list is cleared; a card
// that has left the list is no longer reached from here.
void LuckyDrawView::UnsubscribeClick() {
    for (engine::Ref<GondelCardPresenter>& card : _clientCards)
        if (GondelCardPresenter* c = card.Get())
            c->OnStaticCardInteracted.Remove(this, &LuckyDrawView::CardSelected);
}

// Turns a tap into a pick. Unsubscribing the whole spread first means that a second tap, on this
// card or another, cannot start a second pick during the animation.
void LuckyDrawView::CardSelected(BaseCardPresenter* cardPresenter) {
    auto found =
        std::find_if(_clientCards.begin(), _clientCards.end(),
                     [cardPresenter](const engine::Ref<GondelCardPresenter>& card) {
                         // The event reports a base pointer, so the comparison is made on the base
                         // type.
                         return static_cast<BaseCardPresenter*>(card.Get()) == cardPresenter;
                     });
    // A card outside the spread, or one already picked and erased, is ignored.
    if (found == _clientCards.end())
        return;
    // Taken before the erase, so it is the card's slot on screen: a tap on the third card gives 2,
    // which the animator later receives.
    const int index = static_cast<int>(found - _clientCards.begin());
    // Copied out because the erase below invalidates the iterator.
    engine::Ref<GondelCardPresenter> card = *found;
    UnsubscribeClick();
    card->OnStaticCardInteracted.Remove(this, &LuckyDrawView::CardSelected);
    // From here on DestroyCards no longer sees the picked card and leaves it alive for the
    // handler.
    _clientCards.erase(found);
    engine::Forget(Run(&LuckyDrawView::PickClientCard, this, card, index),
                   "LuckyDrawView.CardSelected");
}

engine::Task<void> LuckyDrawView::PickClientCard(engine::Ref<GondelCardPresenter> card, int index) {
    PlaySound("LuckyDrawSelected");
    QO::C().Haptics().PlayPreset(HapticPresetKind::Selection, HapticPresetKind::SoftImpact);
    if (engine::Animator* animator = _playerAnimator.Get()) {
        animator->SetInteger(SELECTED_ANIMATION_INT, index);
        animator->SetTrigger(SELECTED_ANIMATION_TRIGGER);
    }
    // Stays 0 when there is no clip player or no default clip; the pick then goes on without a
    // wait for the animation.
    float length = 0;
    if (engine::ClipPlayer* clips = _playerSelectAnimation.Get())
        if (auto clip = clips->GetClip(clips->DefaultClip()))
            length = clip->length;
    // Created anew for each pick, and before the wait, so that DestroyView has something to cancel
    // for as long as the delay runs.
    _playerCancellationTokenSource.emplace();
    const bool waited =
        co_await engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(length)),
                               _playerCancellationTokenSource->Token());
    // The delay was cut short by DestroyView, so the overlay is already being torn down: the
    // handler is not told and nothing is destroyed a second time.
    if (!waited)
        co_return;
    // The wait is over, so the source is dropped; the DestroyView call at the end then has nothing
    // to cancel.
    _playerCancellationTokenSource.reset();
    // The overlay's children go with it at the end of this frame: the picked
    // card moves onto the table, where it is on screen now, before the
    // handler takes it over.
    if (GondelCardPresenter* picked = card.Get())
        if (engine::Transform* canvas =
                CameraService::CurrentCanvasTransform(RenderModeType::Default))
            picked->Transform().SetParent(canvas, engine::KeepWorld::Yes);
    // The card is looked up again through its reference, as it may have gone during the wait; the
    // handler is told only about a card that still exists.
    if (_luckyDrawHandler != nullptr && card.Get() != nullptr)
        _luckyDrawHandler->LuckyDrawSelected(card.Get());
    DestroyView();
}

engine::Task<BaseCardPresenter*> LuckyDrawView::ShowOpponentSelect(Card selectedCard) {
    return Run(&LuckyDrawView::PickOpponentCard, this, std::move(selectedCard));
}

// The card on screen is chosen at random, but its face is set from selectedCard, so the random
// index affects only which slot moves.
engine::Task<BaseCardPresenter*> LuckyDrawView::PickOpponentCard(Card selectedCard) {
    PlaySound("OpponentLuckyDrawAppear");
    // Checked before the random draw, which needs at least one slot to choose from.
    if (_opponentCards.empty()) {
        DebugLogUtils::Log("LuckyDrawView: no opponent card left to pick", LoggingLevel::Error);
        DestroyView();
        co_return nullptr;
    }
    const int index = engine::Random::Range(0, static_cast<int>(_opponentCards.size()));
    engine::Ref<GondelCardPresenter> card = _opponentCards[static_cast<std::size_t>(index)];
    // The face is set while the card still shows its back; RevealCard turns it over after the
    // first delay.
    if (GondelCardPresenter* c = card.Get())
        c->InitView(selectedCard);
    // Keeps the picked card out of DestroyCards. The index was drawn before the erase, so it still
    // names the on-screen slot for the animator.
    _opponentCards.erase(_opponentCards.begin() + index);
    if (engine::Animator* animator = _opponentAnimator.Get()) {
        animator->SetInteger(SELECTED_ANIMATION_INT, index);
        animator->SetTrigger(SELECTED_ANIMATION_TRIGGER);
    }
    co_await engine::Delay(std::chrono::milliseconds(PRE_REVEAL_DELAY_MIL));
    if (GondelCardPresenter* c = card.Get())
        c->RevealCard();
    PlaySound("OpponentLuckyDrawSelected");
    co_await engine::Delay(std::chrono::milliseconds(AFTER_REVEAL_DELAY_MIL));
    DestroyView();
    co_return card.Get();
}

// Clearing the lists makes a repeated teardown harmless for the cards: the second pass finds none.
void LuckyDrawView::DestroyCards() {
    for (auto* list : {&_clientCards, &_opponentCards}) {
        for (engine::Ref<GondelCardPresenter>& card : *list) {
            if (GondelCardPresenter* c = card.Get()) {
                c->DestroyCard();
                engine::Destroy(&c->GameObject());
            }
        }
        list->clear();
    }
}

// The order matters: the taps are unsubscribed while the lists are still filled, and a waiting
// client pick is cancelled before the cards and the overlay go.
void LuckyDrawView::DestroyView() {
    UnsubscribeClick();
    if (_playerCancellationTokenSource)
        _playerCancellationTokenSource->Cancel();
    DestroyCards();
    engine::Destroy(&GameObject());
}

void LuckyDrawView::Destroyed() {
    // Torn down by any path (the step's own teardown, the table's): no tap
    // reaches a view that is gone.
    UnsubscribeClick();
}
