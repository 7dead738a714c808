/*
 * Serves one seat by sending each request to the widget of the seat's own side, chosen by the
 * inherited _isClient. SetupAvatar has to come first, because it picks the hand deck; until then
 * the hand methods do nothing or return an empty result. Cards enter through UpdateView, either
 * ready made or by way of CreateCard's asynchronous load, and both paths end in AddToDeck. They
 * leave through RemoveCard and RemoveOneCardOfColor. Widget references are tested for null before
 * use, so a missing widget drops just its own effect.
 */
#include "gondel/presentation/table/GondelPlayerView.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskType.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "gondel/flow/cards/AnimationQueueHandler.h"
#include "gondel/flow/cards/GondelCardDeck.h"
#include "gondel/presentation/animations/GondelPlayerFreezeView.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelGlobalTimerView.h"
#include "gondel/presentation/table/LastCardBubbleView.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/CompositeFormat.h"

namespace {

// Without an audio controller the sound is skipped and the caller carries on.
void PlaySound(const char* name) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(name);
}

}  // namespace

// The side is looked up on every call, not cached, so the answer follows _isClient. It can be
// null, which callers have to check.
GondelPlayerFreezeView* GondelPlayerView::OwnFreezeView() const {
    return _isClient ? clientFreezeView.Get() : opponentFreezeView.Get();
}

GondelGlobalTimerView* GondelPlayerView::OwnGlobalTimerView() const {
    return _isClient ? _playerGlobalTimerView.Get() : _opponentGlobalTimerView.Get();
}

engine::Image* GondelPlayerView::OwnGlobalTimerRing() const {
    return _isClient ? _playerGlobalTimerIndication.Get() : _opponentGlobalTimerIndication.Get();
}

engine::ClipPlayer* GondelPlayerView::OwnSeatAnimation() const {
    return _isClient ? _clientPlayerAnimation.Get() : _opponentPlayerAnimation.Get();
}

void GondelPlayerView::SetupAvatar(const UserData& userData, bool isClientPlayer,
                                   bool shouldShowPlayGo) {
    // The choice reads the parameter, not _isClient, since the base set-up has not run yet at this
    // point.
    _cardDeck = isClientPlayer ? _playerCardDeck : _opponentCardDeck;
    if (CardDeck* deck = _cardDeck.Get())
        deck->Init(isClientPlayer);
    PlayerView::SetupAvatar(userData, isClientPlayer, shouldShowPlayGo);
    // Comes after the base set-up because UpdateRoundPoints picks its text by _isClient.
    UpdateRoundPoints("0");
}

void GondelPlayerView::PlayPlayerFocusAnimation(bool /*isThisPlayersTurn*/) {}

void GondelPlayerView::UpdateRoundPoints(const std::string& text) {
    engine::Text* points =
        _isClient ? _clientPlayerRoundScore.Get() : _opponentPlayerRoundScore.Get();
    if (points == nullptr)
        return;
    const std::string args[] = {text};
    // If the format cannot be applied, the bare points are shown instead. With "{0} pts" and "12"
    // the text reads "12 pts"; with no formatted result it reads "12".
    points->SetText(CompositeFormat::Format(pointsFormat, args).value_or(text));
}

void GondelPlayerView::UpdateView(const std::any& obj) {
    // The pointer form of any_cast gives null on another type instead of throwing, so the checks
    // can follow one another.
    if (const Card* card = std::any_cast<Card>(&obj)) {
        engine::Forget(Run(&GondelPlayerView::CreateCard, this, *card),
                       "GondelPlayerView.CreateCard");
        return;
    }
    // any_cast matches the exact stored type: a pointer stored as a derived presenter type does
    // not match and ends at the Error line, as does a null BaseCardPresenter*.
    if (BaseCardPresenter* const* presenter = std::any_cast<BaseCardPresenter*>(&obj);
        presenter != nullptr && *presenter != nullptr) {
        AddToDeck(*presenter);
        return;
    }
    DebugLogUtils::Log("No card added to player", LoggingLevel::Error);
}

// Takes the card by value, so that the coroutine keeps its own copy across the wait for the
// template, when the caller's object may be gone.
engine::Task<void> GondelPlayerView::CreateCard(Card card) {
    // Counted until the load ends, however it ends, so that a hand size
    // asked for again meanwhile does not ask for the same cards twice.
    struct Loading {
        std::shared_ptr<int32_t> count;
        explicit Loading(std::shared_ptr<int32_t> c) : count(std::move(c)) { ++*count; }
        ~Loading() { --*count; }
        // A copy would lower the count a second time for a single raise.
        Loading(const Loading&) = delete;
        Loading& operator=(const Loading&) = delete;
    };
    // Held in an optional so that the count can drop before the function ends; built in place
    // because Loading can be neither copied nor moved. Two cards asked for together bring the
    // count to 2, and each finished load takes one off.
    std::optional<Loading> loading(std::in_place, _cardsLoading);
    std::shared_ptr<engine::Template> cardTemplate =
        co_await TaskUtils::DoTask(KeyedAssetsUtils::LoadKeyedAssetReference(_cardAsset),
                                   "LoadKeyedAssetReference", TaskType::LoadKeyedAsset);
    // The body does not resume once the seat is gone; the deck may have gone
    // on its own while the template loaded.
    loading.reset();
    CardDeck* deck = _cardDeck.Get();
    // A deck can still be reachable after its destruction was requested, so the null test alone is
    // not enough.
    if (!cardTemplate || deck == nullptr || deck->IsDestroyRequested())
        co_return;
    engine::GameObject* object = cardTemplate->Instantiate(&deck->Transform());
    if (object == nullptr)
        co_return;
    if (engine::RectTransform* rect = object->RectTransformOrNull())
        rect->SetAnchoredPosition({0, 0});
    object->Transform().SetLocalPosition({0, 0, 0});
    auto* presenter = object->GetComponent<BaseCardPresenter>();
    if (presenter == nullptr) {
        // An instance without a presenter can never join the hand, so it is removed instead of
        // being left under the deck.
        engine::Destroy(object);
        co_return;
    }
    presenter->InitView(card);
    // Dealt face down: the deal's first spread turns the client's cards up,
    // the opponent's stay down.
    if (BaseCardView* view = presenter->View.Get())
        if (engine::Image* back = view->_backImage.Get())
            back->GameObject().SetActive(true);
    AddToDeck(presenter);
}

// Both ways into the hand meet here. The static state is set before the deck receives the card; a
// presenter that is not a GondelCardPresenter joins without that step.
void GondelPlayerView::AddToDeck(BaseCardPresenter* card) {
    if (auto* gondelCard = dynamic_cast<GondelCardPresenter*>(card))
        gondelCard->SetCardStaticState(!_isClient);
    if (CardDeck* deck = _cardDeck.Get())
        deck->AddObject(card);
}

BaseCardPresenter* GondelPlayerView::RemoveCard(const Card* card) {
    CardDeck* deck = _cardDeck.Get();
    // The deck's GetObject does both the search and the removal, and is skipped when either the
    // deck or the card is null.
    BaseCardPresenter* presenter =
        deck != nullptr && card != nullptr ? deck->GetObject(std::any(card)) : nullptr;
    if (presenter != nullptr)
        return presenter;
    // A miss is logged as Info because it can be part of normal play. Type "R" and Value "7" end
    // the line with "R7"; a null card ends it with nothing.
    DebugLogUtils::Log(
        "Could not find suitable card to remove from hand, might be an booster usage. card: " +
            (card != nullptr ? card->Type + card->Value : std::string()),
        LoggingLevel::Info);
    return nullptr;
}

BaseCardPresenter* GondelPlayerView::RemoveOneCardOfColor(const std::string& color) {
    CardDeck* deck = _cardDeck.Get();
    if (deck == nullptr)
        return nullptr;
    // Takes the first match in the deck's own order: asked for "B" with R3, B5, B7 listed, it
    // passes R3 and requests B5. Presenters without card data are passed over.
    for (BaseCardPresenter* presenter : deck->GetAllCards()) {
        const Card* card = presenter->Card();
        if (card != nullptr && card->Type == color)
            return deck->GetObject(std::any(card));
    }
    return nullptr;
}

std::pair<engine::Vector3, engine::Vector3> GondelPlayerView::GetObjectSortedPosition(
    BaseCardPresenter* card) {
    CardDeck* deck = _cardDeck.Get();
    if (deck == nullptr || card == nullptr)
        return {};
    return deck->GetCardSortedPosition(card);
}

void GondelPlayerView::SetGlobalTimer(float fill) {
    ClosePlayerTimer();
    if (engine::Image* ring = OwnGlobalTimerRing())
        ring->SetFillAmount(fill);
    if (GondelGlobalTimerView* widget = OwnGlobalTimerView()) {
        GondelPlayerFreezeView* freeze = OwnFreezeView();
        // A seat without a freeze view counts as not frozen. The frozen state is read at this
        // moment only; a later freeze does not come back through this call.
        widget->Activate(freeze == nullptr || !freeze->IsFrozen());
    }
}

void GondelPlayerView::CloseGlobalTimer() {
    if (GondelGlobalTimerView* widget = OwnGlobalTimerView())
        widget->Deactivate();
}

// Changes the ring alone and does not show the widget, which is SetGlobalTimer's part. The value
// is passed on as given, without clamping.
void GondelPlayerView::UpdateGlobalTimer(float value) {
    if (engine::Image* ring = OwnGlobalTimerRing())
        ring->SetFillAmount(value);
}

// Not a coroutine: the hand is already empty when the finished task is returned. The deck itself
// stays for the next round.
engine::Task<void> GondelPlayerView::ResetEndRound() {
    if (CardDeck* deck = _cardDeck.Get()) {
        deck->ClearDeck();
        deck->SetInteraction(false);
    }
    return engine::CompletedTask();
}

void GondelPlayerView::DestroyView() {
    if (CardDeck* deck = _cardDeck.Get()) {
        deck->ClearDeck();
        // A CreateCard still waiting for its template finds the deck gone or marked for
        // destruction and adds nothing.
        engine::Destroy(&deck->GameObject());
    }
    PlayerView::DestroyView();
}

void GondelPlayerView::ResetObjectsDragAndUnderPointerDown() {
    if (CardDeck* deck = _cardDeck.Get())
        for (BaseCardPresenter* card : deck->GetAllCards())
            card->ResetCardsDragAndUnderPointerDown();
}

// Reaches the cards in the hand at the time of the call; one that joins later does not get the
// flags from here.
void GondelPlayerView::SetCardsAvailableGestures(AvailableCardGesturesFlag availableCardGestures) {
    if (CardDeck* deck = _cardDeck.Get())
        for (BaseCardPresenter* card : deck->GetAllCards())
            card->SetCardsGesturesFlag(availableCardGestures);
}

void GondelPlayerView::AnimatePlayerAlpha(engine::CanvasGroup* canvasGroup, float alpha) {
    if (CardDeck* deck = _cardDeck.Get())
        if (auto* handGroup = deck->GameObject().GetComponentInChildren<engine::CanvasGroup>())
            engine::Tweens::Fade(*handGroup, alpha, engine::Seconds(FADE_DURATION));
    PlayerView::AnimatePlayerAlpha(canvasGroup, alpha);
}

void GondelPlayerView::ShowHidePlayerWinButton(bool show) {
    if (show) {
        if (AnimationQueueHandler* queue = _clientAnimationQueueHandler.Get())
            queue->Play(_ShowWinButtonAnimationClip.name);
        PlaySound(WIN_BUTTON_APPEAR_SOUND);
        // Set before the idle task starts, since that task reads the flag after its wait to decide
        // whether to go on.
        _isShowingWinButton = true;
        engine::Forget(Run(&GondelPlayerView::IdleAfterWinButtonShown, this),
                       "GondelPlayerView.ShowHidePlayerWinButton");
        return;
    }
    // Hiding a button that was not shown plays no exit clip, so repeated hide calls are harmless.
    if (_isShowingWinButton)
        if (engine::ClipPlayer* clips = _clientPlayerAnimation.Get())
            clips->Play(_hideWinButtonAnimationClip.name);
    _isShowingWinButton = false;
}

engine::Task<void> GondelPlayerView::IdleAfterWinButtonShown() {
    // The clip length is in seconds and the cast drops the fraction: 0.75 gives 750 ms, 1.2345
    // gives 1234 ms.
    const auto entryMs = static_cast<int64_t>(_ShowWinButtonAnimationClip.length * 1000.0f);
    co_await engine::Delay(std::chrono::milliseconds(entryMs));
    // A hide during the entry clip has cleared the flag; going on would start the idle loop over
    // the exit clip.
    if (!_isShowingWinButton)
        co_return;
    if (engine::ClipPlayer* clips = _clientPlayerAnimation.Get())
        clips->Play(_WinButtonIdleAnimationClip.name);
}

void GondelPlayerView::ShowHidePlayerWin(bool didWin) {
    if (engine::ClipPlayer* clips = OwnSeatAnimation())
        clips->Play(didWin ? _showWinAnimationClip.name : _showLoseAnimationClip.name);
}

// show takes precedence: with both flags true the cards are shown and not destroyed. With both
// false nothing happens, so the cards are not hidden either.
void GondelPlayerView::HandleMomentumCards(bool show, bool destroy) {
    engine::GameObject* cards = _momentumClientCardsObject.Get();
    if (cards == nullptr)
        return;
    if (show)
        cards->SetActive(true);
    else if (destroy)
        engine::Destroy(cards);
}

void GondelPlayerView::ShowMomentumCardsAnimation() {
    // Uses the client's clip player whichever side the seat is on, unlike ShowHidePlayerWin.
    if (engine::ClipPlayer* clips = _clientPlayerAnimation.Get())
        clips->Play(_showMomentumAnimationClip.name);
}

void GondelPlayerView::ReportLastCard() {
    if (LastCardBubbleView* bubble = _lasrLastCardBubbleView.Get())
        bubble->ShowLastCard();
}

// Acts on the same view whose IsFrozen SetGlobalTimer consults, so the order of the two calls
// decides how the timer widget opens.
void GondelPlayerView::FreezePlayer(int32_t freezeTurnsAmount) {
    if (GondelPlayerFreezeView* freeze = OwnFreezeView())
        freeze->FreezePlayer(freezeTurnsAmount);
}

void GondelPlayerView::UnfreezePlayer() {
    if (GondelPlayerFreezeView* freeze = OwnFreezeView())
        freeze->UnfreezePlayer();
}

void GondelPlayerView::TogglePlayerStatsButton(bool isEnable) {
    // Covers both sides' buttons, so it does not depend on _isClient and works before SetupAvatar
    // too.
    for (engine::Button* button : {_playerAvatarButton.Get(), _opponentAvatarButton.Get()})
        if (button != nullptr)
            button->SetInteractable(isEnable);
}
