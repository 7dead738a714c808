/*
 * Carries requests for one seat to its view, hand deck and model, looking them up at each call and
 * doing without whichever is missing. Taking a card out touches two stores, the deck on screen and
 * the model's hand, and each can lack a card the other holds. The opponent's hand is matched by
 * number alone, with blank cards. The global timer runs in the timer service and comes back
 * through callbacks, and the id kept when it was requested lets the end callback stop it.
 */
#include "gondel/presentation/table/GondelPlayerPresenter.h"

#include <algorithm>
#include <memory>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/cards/CardDeck.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskType.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/services/TimerService.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "gondel/flow/cards/GondelCardDeck.h"
#include "gondel/presentation/table/GondelPlayerView.h"
#include "gondel/rules/players/GondelPlayerModel.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// An empty type that serves only as a key, keeping this event apart from other engine::Event<>
// objects scoped to the same world.
struct WinButtonPressedTag {};

TimerService* Timers() {
    ServiceProvider* provider = ServiceProvider::Instance();
    return provider != nullptr ? provider->TimerService.Get() : nullptr;
}

// A null presenter, or one without a card, matches no colour, so callers may pass a reference's
// result unchecked.
bool IsOfColor(const BaseCardPresenter* presenter, const std::string& color) {
    const Card* card = presenter != nullptr ? presenter->Card() : nullptr;
    return card != nullptr && card->Type == color;
}

}  // namespace

engine::Event<>& GondelPlayerPresenter::OnWinButtonPressed() {
    return engine::WorldScoped<engine::Event<>, WinButtonPressedTag>::GetOrCreate();
}

void GondelPlayerPresenter::InitModel() {
    Model = std::make_shared<GondelPlayerModel>();
}

GondelPlayerModel* GondelPlayerPresenter::GondelModel() const {
    return dynamic_cast<GondelPlayerModel*>(Model.get());
}

// Looked up afresh on each call instead of being cached, so callers must check for null every
// time.
GondelPlayerView* GondelPlayerPresenter::GondelView() const {
    return dynamic_cast<GondelPlayerView*>(View.Get());
}

CardDeck* GondelPlayerPresenter::Deck() const {
    GondelPlayerView* view = GondelView();
    return view != nullptr ? view->Deck() : nullptr;
}

void GondelPlayerPresenter::SetupDeckPosition(engine::RectTransform* parent) {
    if (CardDeck* deck = Deck(); deck != nullptr && parent != nullptr)
        deck->SetParent(parent);
}

void GondelPlayerPresenter::RevealPlayerDeck(bool immediate, bool shouldSort, bool force) {
    CardDeck* deck = Deck();
    if (deck == nullptr)
        return;
    // A spread moves the cards, so a pressed one holds it back unless the caller sets immediate or
    // force.
    if (deck->IsAnyCardUnderPointerDown() && !immediate && !force)
        return;
    deck->SpreadDeck(immediate, shouldSort);
}

void GondelPlayerPresenter::EnableCardsForInteraction(const GondelHand* availableCards,
                                                      bool shouldTint) {
    // Nothing playable is handled as a plain disable, which also clears the tint, whatever
    // shouldTint says.
    if (availableCards == nullptr || availableCards->IsEmpty()) {
        DisableCardsForInteraction();
        return;
    }
    CardDeck* deck = Deck();
    if (deck == nullptr)
        return;
    const std::vector<BaseCardPresenter*> playable =
        deck->GetAllPlayableCards(availableCards->Cards);
    // Read once before the loop, so that one answer holds for the whole hand. A press keeps
    // playable cards from being lifted, but they still become interactable and the sound still
    // plays.
    const bool anyPressed = deck->IsAnyCardUnderPointerDown();
    if (!playable.empty())
        if (QuarloAudioController* audio = QO::C().Audio())
            audio->PlaySound(GondelPlayerView::PLAYABLE_CARD_HIGHLIGHT_SOUND);
    // With R5, Y7 and B2 in hand and only Y7 playable, Y7 becomes interactable and is lifted,
    // while R5 and B2 are blocked and lowered. With shouldTint those two are tinted and Y7 is
    // cleared.
    for (BaseCardPresenter* card : deck->GetAllCards()) {
        const bool isPlayable = std::find(playable.begin(), playable.end(), card) != playable.end();
        card->SetCardInteraction(isPlayable);
        if (isPlayable && !anyPressed)
            card->HighLightCard();
        else
            card->UnHighLightCard();
        // Without shouldTint, a tint set earlier stays as it is.
        if (shouldTint)
            card->TintCard(!isPlayable);
    }
}

void GondelPlayerPresenter::EnableAllCardsForInteraction() {
    CardDeck* deck = Deck();
    if (deck == nullptr)
        return;
    // Visibility follows the model's isClient flag, so a seat without a model has its cards
    // hidden.
    deck->SetDeckVisibility(Model != nullptr && Model->isClient);
    for (BaseCardPresenter* card : deck->GetAllCards()) {
        card->SetCardInteraction(true);
        card->TintCard(false);
        card->UnHighLightCard();
    }
}

// Leaves lifted cards lifted: unlike EnableAllCardsForInteraction, this changes neither highlight
// nor visibility.
void GondelPlayerPresenter::DisableCardsForInteraction() {
    DebugLogUtils::Log("Disable Playable Deck Called for card deck", LoggingLevel::Debug);
    CardDeck* deck = Deck();
    if (deck == nullptr)
        return;
    for (BaseCardPresenter* card : deck->GetAllCards()) {
        card->SetCardInteraction(false);
        card->TintCard(false);
    }
}

void GondelPlayerPresenter::HighLightDeck(const std::string& trump) {
    if (CardDeck* deck = Deck())
        for (BaseCardPresenter* card : deck->GetAllCards())
            if (IsOfColor(card, trump))
                card->HighLightCard();
}

void GondelPlayerPresenter::UnHighLightDeck(const std::string& trump) {
    // The empty text is a wildcard only here; HighLightDeck compares it like any other colour and
    // does not lift the whole hand for it.
    if (CardDeck* deck = Deck())
        for (BaseCardPresenter* card : deck->GetAllCards())
            if (trump.empty() || IsOfColor(card, trump))
                card->UnHighLightCard();
}

std::vector<BaseCardPresenter*> GondelPlayerPresenter::GetAllCards() const {
    CardDeck* deck = Deck();
    return deck != nullptr ? deck->GetAllCards() : std::vector<BaseCardPresenter*>{};
}

std::vector<BaseCardPresenter*> GondelPlayerPresenter::GetAllCardsPresentersOfColor(
    const std::string& color) {
    std::vector<BaseCardPresenter*> cards;
    CardDeck* deck = Deck();
    if (deck == nullptr)
        return cards;
    // Walks the ordered list, not GetAllCards, because the result has to keep the sort order.
    // Despite its name the method changes the cards it returns, so a caller that only wants to
    // look must enable them again.
    for (const engine::Ref<BaseCardPresenter>& ref : deck->GetAllOrderedCards()) {
        BaseCardPresenter* card = ref.Get();
        if (!IsOfColor(card, color))
            continue;
        card->SetCardInteraction(false);
        cards.push_back(card);
    }
    return cards;
}

std::optional<Card> GondelPlayerPresenter::GetCardFromPlayer(const Card& card) {
    // The screen gives up its card before the model is asked, so nullopt does not mean that the
    // hand on screen is unchanged.
    if (GondelPlayerView* view = GondelView())
        view->RemoveCard(&card);
    GondelPlayerModel* model = GondelModel();
    return model != nullptr ? model->GetCard(&card) : std::nullopt;
}

BaseCardPresenter* GondelPlayerPresenter::GetCardObjectFromPlayer(const Card* card) {
    if (GondelPlayerModel* model = GondelModel())
        (void)model->GetCard(card);
    GondelPlayerView* view = GondelView();
    if (view == nullptr)
        return nullptr;
    if (card != nullptr)
        return view->RemoveCard(card);
    // An empty filter names no card, so the deck picks which one to give out; this suits hands
    // whose cards are blank.
    CardDeck* deck = view->Deck();
    return deck != nullptr ? deck->GetObject(CardDeck::Filter{}) : nullptr;
}

std::pair<engine::Vector3, engine::Vector3> GondelPlayerPresenter::GetObjectSortedPosition(
    BaseCardPresenter* card) {
    GondelPlayerView* view = GondelView();
    return view != nullptr ? view->GetObjectSortedPosition(card)
                           : std::pair<engine::Vector3, engine::Vector3>{};
}

engine::RectTransform* GondelPlayerPresenter::GetDeckRect() const {
    CardDeck* deck = Deck();
    return deck != nullptr ? deck->RectTransform() : nullptr;
}

void GondelPlayerPresenter::SetDeckVisibility(bool isVisible) {
    if (CardDeck* deck = Deck())
        deck->SetDeckVisibility(isVisible);
}

bool GondelPlayerPresenter::IsLastCard() const {
    CardDeck* deck = Deck();
    return deck != nullptr && deck->GetCardAmountInDeck() == 1;
}

bool GondelPlayerPresenter::IsDeckEmpty() const {
    CardDeck* deck = Deck();
    // A seat without a deck counts as empty, while IsLastCard answers false for it.
    return deck == nullptr || deck->IsEmpty();
}

BaseCardPresenter* GondelPlayerPresenter::GetLastCard() const {
    const std::vector<BaseCardPresenter*> cards = GetAllCards();
    return cards.empty() ? nullptr : cards.back();
}

BaseCardPresenter* GondelPlayerPresenter::GetFirstOrderedCard() const {
    CardDeck* deck = Deck();
    if (deck == nullptr)
        return nullptr;
    // References whose presenter is gone are skipped, so the result can come from further down the
    // order.
    for (const engine::Ref<BaseCardPresenter>& ref : deck->GetAllOrderedCards())
        if (BaseCardPresenter* card = ref.Get())
            return card;
    return nullptr;
}

float GondelPlayerPresenter::GetInitialDeckSpreadTime() const {
    auto* deck = dynamic_cast<GondelCardDeck*>(Deck());
    return deck != nullptr ? deck->GetDeckSpreadTime() : 0.0f;
}

// Brings the opponent's hand to a size by the difference alone. With 3 cards in the deck and 1
// loading, held is 4: a size of 6 asks for 2 more, a size of 2 takes 2 away, and a size of 4
// changes nothing.
void GondelPlayerPresenter::SyncOpponentHand(int32_t size) {
    GondelPlayerView* view = GondelView();
    CardDeck* deck = view != nullptr ? view->Deck() : nullptr;
    if (deck == nullptr)
        return;
    if (size < 0) {
        // A server value: no hand holds fewer than no cards.
        QuarloLogger::WarnFormat("Opponent hand size {0} is negative: counted as 0", size);
        size = 0;
    }
    // Cards still loading count as held: a size asked for again before
    // they arrive must not ask for them twice.
    const int32_t held = deck->GetCardAmountInDeck() + view->CardsLoading();
    // Returning here also skips the spread, so a repeated size does not disturb cards in motion.
    if (held == size)
        return;
    // A default Card stands for one face the client does not know; each call asks the view for a
    // single card.
    for (int32_t i = held; i < size; ++i)
        view->UpdateView(std::any(Card()));
    for (int32_t i = size; i < held; ++i) {
        // GetObject takes the card out of the deck, so each turn of the loop gets a different one.
        // Null ends the loop, as held also counts cards that are not in the deck yet.
        BaseCardPresenter* surplus = deck->GetObject(CardDeck::Filter{});
        if (surplus == nullptr)
            break;
        surplus->DestroyCard();
        engine::Destroy(&surplus->GameObject());
    }
    deck->SpreadDeck(true, false);
}

std::string GondelPlayerPresenter::GetPlayerHand() const {
    GondelPlayerModel* model = GondelModel();
    return model != nullptr ? model->GetPlayerHand() : std::string();
}

void GondelPlayerPresenter::UpdatePlayerDataEndRound(int32_t roundPoints,
                                                     bool shouldUpdateVisuals) {
    // The model gets the points even when the visuals are to stay, so both can be updated at
    // different moments.
    if (GondelPlayerModel* model = GondelModel())
        model->RoundPoints = roundPoints;
    if (!shouldUpdateVisuals)
        return;
    if (GondelPlayerView* view = GondelView())
        view->UpdateRoundPoints(std::to_string(roundPoints));
}

engine::Task<void> GondelPlayerPresenter::ResetEndRound() {
    // Tied to the seat: a seat destroyed during the reset is not touched.
    return Run(&GondelPlayerPresenter::ResetEndRoundBody, this);
}

// The steps run one after another, each awaited before the next. View and model are fetched only
// when their step comes, not before the waits, so a view that went away meanwhile is not used.
engine::Task<void> GondelPlayerPresenter::ResetEndRoundBody() {
    auto base = PlayerPresenter::ResetEndRound();
    co_await base;
    if (GondelPlayerView* view = GondelView())
        co_await TaskUtils::DoTask(view->ResetEndRound(), "VoskPlayerView.ResetEndRound",
                                   TaskType::General);
    // Emptied last: until the view's reset is over, GetPlayerHand still answers with the old
    // cards.
    if (GondelPlayerModel* model = GondelModel())
        model->ResetEndRound();
}

void GondelPlayerPresenter::FreezePlayer(int32_t freezeTurnsAmount) {
    if (GondelPlayerView* view = GondelView())
        view->FreezePlayer(freezeTurnsAmount);
}

void GondelPlayerPresenter::UnfreezePlayer() {
    if (GondelPlayerView* view = GondelView())
        view->UnfreezePlayer();
}

void GondelPlayerPresenter::HandleMomentumCards(bool show, bool destroy) {
    if (GondelPlayerView* view = GondelView())
        view->HandleMomentumCards(show, destroy);
}

void GondelPlayerPresenter::ShowMomentumCardsAnimation() {
    if (GondelPlayerView* view = GondelView())
        view->ShowMomentumCardsAnimation();
}

void GondelPlayerPresenter::ReportLastCard() {
    if (GondelPlayerView* view = GondelView())
        view->ReportLastCard();
}

// Requests a timer, keeps its id, starts it and then sets the ring, so the ring is right before
// the first callback value arrives. Without a timer service nothing happens, and the ring is not
// set either.
void GondelPlayerPresenter::PlayerSetGlobalTimer(int32_t remainingGlobalTime,
                                                 int32_t totalGlobalTime) {
    if (totalGlobalTime <= 0) {
        // The ring is remaining / total: there is no ring of no time.
        QuarloLogger::WarnFormat("Global timer of {0} seconds total not started", totalGlobalTime);
        return;
    }
    TimerService* timers = Timers();
    if (timers == nullptr)
        return;
    // The seat may go with its timer still counting: the callbacks check.
    const engine::Ref<GondelPlayerPresenter> self(this);
    // The id is stored before the start because OnGlobalTimerDone stops the timer through it.
    _globalTimerId = timers->RequestTimer(
        totalGlobalTime, TimerOrigin(),
        [self](float value) {
            if (GondelPlayerPresenter* presenter = self.Get())
                presenter->UpdateGlobalTimer(value);
        },
        [self] {
            if (GondelPlayerPresenter* presenter = self.Get())
                presenter->OnGlobalTimerDone();
        },
        remainingGlobalTime);
    timers->StartTimer(_globalTimerId);
    // Both values become floats before the division: 30 of 120 seconds gives 0.25, where whole
    // numbers would give 0.
    if (GondelPlayerView* view = GondelView())
        view->SetGlobalTimer(static_cast<float>(remainingGlobalTime) /
                             static_cast<float>(totalGlobalTime));
}

void GondelPlayerPresenter::UpdateGlobalTimer(float value) {
    if (GondelPlayerView* view = GondelView())
        view->UpdateGlobalTimer(value);
}

// Ends the timer in the service as well as on screen, unlike PlayerFinishGlobalTimer; the widget
// closes even when the service is gone.
void GondelPlayerPresenter::OnGlobalTimerDone() {
    if (TimerService* timers = Timers())
        timers->StopTimer(_globalTimerId);
    if (GondelPlayerView* view = GondelView())
        view->CloseGlobalTimer();
}

void GondelPlayerPresenter::PlayerFinishGlobalTimer() {
    if (GondelPlayerView* view = GondelView())
        view->CloseGlobalTimer();
}

void GondelPlayerPresenter::CloseTimers() {
    PlayerFinishGlobalTimer();
    // Goes through the base view type, so the turn ring is hidden even on a seat whose view is not
    // a GondelPlayerView.
    if (PlayerView* view = View.Get())
        view->ClosePlayerTimer();
}

void GondelPlayerPresenter::ShowHidePlayerWinButton(bool show) {
    if (GondelPlayerView* view = GondelView())
        view->ShowHidePlayerWinButton(show);
}

void GondelPlayerPresenter::ShowHidePlayerWin(bool didWin) {
    if (GondelPlayerView* view = GondelView())
        view->ShowHidePlayerWin(didWin);
}

void GondelPlayerPresenter::TogglePlayerStatsButton(bool isEnable) {
    if (GondelPlayerView* view = GondelView())
        view->TogglePlayerStatsButton(isEnable);
}

// The event carries no argument, so a listener learns that a win was called but not from which
// seat.
void GondelPlayerPresenter::WinButtonPressed() {
    OnWinButtonPressed().Invoke();
}

void GondelPlayerPresenter::OnAvatarButtonClicked() {
    OnAvatarButtonClickedEvent.Invoke();
}
