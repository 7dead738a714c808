/*
 * Turns requests made of a seat into calls on its presenter, which is looked up again by a checked
 * cast for each request instead of being cached. The asynchronous members come in pairs: the
 * public one hands a private coroutine body to Run, and the body awaits the base class's step or a
 * card animation. Hand visibility runs through them in order: set-up hides the hand, the reveal
 * shows it on the client's seat, and reset hides it again for the next deal. Cards come in through
 * ReceiveTableObject and leave through UseTableObject.
 */
#include "gondel/rules/players/GondelPlayer.h"

#include <algorithm>
#include <memory>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/records/GondelHand.h"
#include "cardgame/services/TaskType.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/core/RectTransform.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"

namespace {

// Empty on purpose: the type is only a key that keeps this event apart from other Event<> objects
// held per world.
struct ClientDeckSiblingChangedTag {};

// Shared by PlayerStartTurn and PointsPlayerUpdate, so both log the same text.
constexpr const char* kPresenterIsNull = "gondelPlayerPresenter is null";

}  // namespace

engine::Event<>& GondelPlayer::OnClientDeckSiblingChanged() {
    return engine::WorldScoped<engine::Event<>, ClientDeckSiblingChangedTag>::GetOrCreate();
}

GondelPlayerPresenter* GondelPlayer::GondelPresenter() const {
    // dynamic_cast gives null both for an empty _playerPresenter and for a presenter of another
    // type, so callers need a single null test. A static_cast would let a presenter of the wrong
    // type through.
    return dynamic_cast<GondelPlayerPresenter*>(_playerPresenter.Get());
}

engine::Task<void> GondelPlayer::InitPlayer(IGameDataProvider* context, int32_t index,
                                            UserData userData) {
    // The body takes its parameters by value, so its coroutine frame owns userData across
    // suspensions. context is only a pointer and is read again after the first await, so it must
    // stay valid until the task ends.
    return Run(&GondelPlayer::InitPlayerBody, this, context, index, std::move(userData));
}

engine::Task<void> GondelPlayer::InitPlayerBody(IGameDataProvider* context, int32_t index,
                                                UserData userData) {
    // Set before the base set-up is started, so the flag is already false while that runs.
    _shouldShowPlayGO = false;
    co_await TaskUtils::DoTask(Player::InitPlayer(context, index, std::move(userData)),
                               "base.InitPlayer(context, index, usersData)", TaskType::General);
    // Fetched after the base set-up has completed, so a presenter assigned during that step is
    // seen here.
    GondelPlayerPresenter* presenter = GondelPresenter();
    if (presenter != nullptr)
        presenter->SetDeckVisibility(false);
    // Seats 1 and up end here with their hand hidden; only index 0 goes on to the anchor work
    // below.
    if (index >= 1)
        co_return;
    IViewDirector* viewDirector = context != nullptr ? context->ViewDirector() : nullptr;
    engine::RectTransform* anchor =
        viewDirector != nullptr ? viewDirector->GetPlayerDeckPosition() : nullptr;
    // Set-up still completes normally without an anchor or a Gondel presenter, but the event below
    // is not raised. Listeners therefore cannot take its absence to mean that set-up is still
    // running.
    if (anchor == nullptr || presenter == nullptr)
        co_return;
    // Drawn over the other table objects.
    anchor->SetAsLastSibling();
    presenter->SetupDeckPosition(anchor);
    // Raised last, so listeners find the anchor's sibling order and the deck position already
    // changed.
    OnClientDeckSiblingChanged().Invoke();
}

void GondelPlayer::ReceiveTableObject(const Card& card) {
    if (GondelPlayerPresenter* presenter = GondelPresenter()) {
        // std::any is matched on the exact type stored. This overload stores a Card and the other
        // a BaseCardPresenter*, the two forms GondelPlayerModel::UpdateData recognises; wrapping a
        // const pointer or a derived presenter pointer would make its casts fail and the card
        // would be ignored.
        presenter->UpdatePlayerView(std::any(card));
        presenter->UpdatePlayerModel(std::any(card));
    }
}

void GondelPlayer::ReceiveTableObject(BaseCardPresenter* card) {
    if (GondelPlayerPresenter* presenter = GondelPresenter()) {
        presenter->UpdatePlayerView(std::any(card));
        presenter->UpdatePlayerModel(std::any(card));
    }
}

BaseCardPresenter* GondelPlayer::UseTableObject(const Card& card) {
    GondelPlayerPresenter* presenter = GondelPresenter();
    // A named card is expected to come from a working seat, so a missing presenter is logged here,
    // while the overload without a card returns null silently. Callers must handle null from both.
    if (presenter == nullptr) {
        DebugLogUtils::Log("UseTableObject: the player presenter is null", LoggingLevel::Error);
        return nullptr;
    }
    return presenter->GetCardObjectFromPlayer(&card);
}

BaseCardPresenter* GondelPlayer::UseTableObject() {
    GondelPlayerPresenter* presenter = GondelPresenter();
    // The null argument means that no particular card is asked for; GondelPlayerModel::GetCard
    // then takes the last card of the hand.
    return presenter != nullptr ? presenter->GetCardObjectFromPlayer(nullptr) : nullptr;
}

void GondelPlayer::RevealPlayerDeck(bool immediate, bool shouldSort, bool force) {
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->RevealPlayerDeck(immediate, shouldSort, force);
}

engine::Task<void> GondelPlayer::AnimateCardReveal() {
    return Run(&GondelPlayer::AnimateCardRevealBody, this);
}

engine::Task<void> GondelPlayer::AnimateCardRevealBody() {
    if (!_isClient)
        co_return;
    const std::vector<BaseCardPresenter*> cards = GetAllCardsFromPlayer();
    // The hand is shown before the empty check, so a client seat without cards still ends up with
    // a visible deck.
    SetDeckVisibility(true);
    if (cards.empty())
        co_return;
    // Every card turns at once; the reveal ends with the last one's.
    const std::size_t last = cards.size() - 1;
    for (std::size_t i = 0; i < last; ++i)
        engine::Forget(cards[i]->RevealCardWithAnimation(), "GondelPlayer.AnimateCardReveal");
    co_await TaskUtils::DoTask(cards[last]->RevealCardWithAnimation(), "Reveal Card Animation",
                               TaskType::Animation);
}

void GondelPlayer::EnablePlayableDeck(const std::any& context) {
    // any_cast on a pointer returns null on a mismatch instead of throwing, and it does not follow
    // inheritance. A record stored as the base shared_ptr and one stored as the Gondel shared_ptr
    // are thus different contents, and each needs its own test.
    std::shared_ptr<GondelStartTurnCommandDTO> turn;
    if (const auto* base = std::any_cast<std::shared_ptr<StartTurnCommandDTO>>(&context))
        turn = std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(*base);
    else if (const auto* gondel =
                 std::any_cast<std::shared_ptr<GondelStartTurnCommandDTO>>(&context))
        turn = *gondel;
    // Still null when the context holds an empty pointer or a start-turn record that is not a
    // Gondel one. Such a context also fails the hand test below and ends with every card enabled.
    if (turn) {
        GondelPlayerPresenter* presenter = GondelPresenter();
        if (presenter == nullptr) {
            DebugLogUtils::Log("EnablePlayableDeck GondelPlayerPresenter is null",
                               LoggingLevel::Error);
            return;
        }
        DebugLogUtils::Log("Enable Playable Deck Called with turn dto", LoggingLevel::Debug);
        // The list is passed as a pointer into the record, which the local shared_ptr keeps alive
        // for the length of the call.
        presenter->EnableCardsForInteraction(&turn->PlayableCards, true);
        return;
    }
    // This pointer refers to the hand stored inside context and copies nothing, so it is valid
    // only as long as context is.
    if (const auto* hand = std::any_cast<GondelHand>(&context)) {
        DebugLogUtils::Log("Enable Playable Deck Called with hand " + hand->ToString(),
                           LoggingLevel::Debug);
        if (GondelPlayerPresenter* presenter = GondelPresenter())
            presenter->EnableCardsForInteraction(hand, true);
        return;
    }
    // Reached for an empty std::any as well as for unrecognised contents, so passing no context is
    // the way to enable the whole hand.
    DebugLogUtils::Log("Enable Playable Deck Called empty", LoggingLevel::Debug);
    EnableAllCardsInPlayableDeck();
}

void GondelPlayer::DisablePlayableDeck() {
    GondelPlayerPresenter* presenter = GondelPresenter();
    if (presenter == nullptr)
        return;
    // The first operand is made a std::string because two character pointers cannot be added, and
    // the conditional is in parentheses because + binds tighter than ?:.
    DebugLogUtils::Log(
        std::string("Disable Playable Deck Called for ") + (_isClient ? "client" : "opponent"),
        LoggingLevel::Debug);
    presenter->DisableCardsForInteraction();
}

void GondelPlayer::EnableAllCardsInPlayableDeck() {
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->EnableAllCardsForInteraction();
}

engine::Task<void> GondelPlayer::ResetPlayer() {
    return Run(&GondelPlayer::ResetPlayerBody, this);
}

engine::Task<void> GondelPlayer::ResetPlayerBody() {
    // The hand is hidden only once the base reset has finished, so it keeps its earlier visibility
    // while the reset is running.
    co_await TaskUtils::DoTask(Player::ResetPlayer(), "base.ResetPlayer()", TaskType::General);
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->SetDeckVisibility(false);
}

engine::RectTransform* GondelPlayer::GetDeckRect() {
    GondelPlayerPresenter* presenter = GondelPresenter();
    return presenter != nullptr ? presenter->GetDeckRect() : nullptr;
}

void GondelPlayer::PlayerStartTurn(bool isPlayerTurn, float playerTurnTimer,
                                   float remainingGlobalTimer, float remainingTurnTime) {
    GondelPlayerPresenter* presenter = GondelPresenter();
    if (presenter == nullptr) {
        DebugLogUtils::Log(kPresenterIsNull, LoggingLevel::Error);
        return;
    }
    presenter->PlayerTurnStart(isPlayerTurn, playerTurnTimer, remainingGlobalTimer,
                               remainingTurnTime);
}

void GondelPlayer::PlayerEndTurn() {
    // Goes through the base presenter type without the Gondel cast, so a seat with another kind of
    // presenter also gets its end of turn.
    if (PlayerPresenter* presenter = _playerPresenter.Get())
        presenter->PlayerTurnEnded();
}

bool GondelPlayer::IsLastObject() {
    GondelPlayerPresenter* presenter = GondelPresenter();
    return presenter != nullptr && presenter->IsLastCard();
}

bool GondelPlayer::IsDeckEmpty() {
    GondelPlayerPresenter* presenter = GondelPresenter();
    // False also when there is no Gondel presenter, so a false result does not prove that the seat
    // holds cards.
    return presenter != nullptr && presenter->IsDeckEmpty();
}

BaseCardPresenter* GondelPlayer::GetLastObject() {
    GondelPlayerPresenter* presenter = GondelPresenter();
    return presenter != nullptr ? presenter->GetLastCard() : nullptr;
}

BaseCardPresenter* GondelPlayer::GetFirstOrderedObject() {
    GondelPlayerPresenter* presenter = GondelPresenter();
    return presenter != nullptr ? presenter->GetFirstOrderedCard() : nullptr;
}

std::pair<engine::Vector3, engine::Vector3> GondelPlayer::GetObjectSortedPosition(
    BaseCardPresenter* cardObject) {
    GondelPlayerPresenter* presenter = GondelPresenter();
    // The card is tested here too, so the presenter is never asked to place a null card.
    if (presenter == nullptr || cardObject == nullptr)
        return {};
    return presenter->GetObjectSortedPosition(cardObject);
}

void GondelPlayer::TogglePlayerStatsButton(bool isEnable) {
    GondelPlayerPresenter* presenter = GondelPresenter();
    if (presenter == nullptr) {
        DebugLogUtils::Log("can't cast to GondelPlayerPresenter", LoggingLevel::Error);
        return;
    }
    presenter->TogglePlayerStatsButton(isEnable);
}

void GondelPlayer::SyncOpponentHandSize(int32_t size) {
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->SyncOpponentHand(size);
}

std::string GondelPlayer::GetPlayerHand() {
    GondelPlayerPresenter* presenter = GondelPresenter();
    return presenter != nullptr ? presenter->GetPlayerHand() : std::string();
}

std::vector<BaseCardPresenter*> GondelPlayer::GetAllCardsFromPlayer() {
    GondelPlayerPresenter* presenter = GondelPresenter();
    return presenter != nullptr ? presenter->GetAllCards() : std::vector<BaseCardPresenter*>{};
}

std::vector<Card> GondelPlayer::GetAllCardTypesFromPlayer() {
    std::vector<Card> kinds;
    for (BaseCardPresenter* presenter : GetAllCardsFromPlayer()) {
        const Card* card = presenter->Card();
        // Presenters without card data, such as blank ones, are left out, so the result can be
        // empty even when the hand is not.
        if (card == nullptr)
            continue;
        // Only the first of equal cards is kept: a hand of Y5, R2, Y5 gives Y5, R2. The search is
        // linear per card, which suits the size of a hand and needs only Equals, no ordering or
        // hash.
        if (std::none_of(kinds.begin(), kinds.end(),
                         [card](const Card& kept) { return kept.Equals(*card); }))
            kinds.push_back(*card);
    }
    return kinds;
}

std::vector<BaseCardPresenter*> GondelPlayer::GetAllCardsPresentersOfColorFromPlayer(
    const std::string& color) {
    GondelPlayerPresenter* presenter = GondelPresenter();
    return presenter != nullptr ? presenter->GetAllCardsPresentersOfColor(color)
                                : std::vector<BaseCardPresenter*>{};
}

void GondelPlayer::SetDeckVisibility(bool isVisible) {
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->SetDeckVisibility(isVisible);
}

void GondelPlayer::HighlightCards(const std::string& trump) {
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->HighLightDeck(trump);
}

void GondelPlayer::UnHighlightCards(const std::string& trump) {
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->UnHighLightDeck(trump);
}

void GondelPlayer::FreezePlayer(int32_t freezeTurnsAmount) {
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->FreezePlayer(freezeTurnsAmount);
}

void GondelPlayer::UnfreezePlayer() {
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->UnfreezePlayer();
}

void GondelPlayer::ShowHidePlayerWinButton(bool show) {
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->ShowHidePlayerWinButton(show);
}

void GondelPlayer::ShowPlayerWin(bool didWin) {
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->ShowHidePlayerWin(didWin);
}

void GondelPlayer::ReportLastCard() {
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->ReportLastCard();
}

void GondelPlayer::PlayerSetGlobalTimer(int32_t remainingGlobalTime, int32_t totalGlobalTime) {
    // Remaining time comes first and total second. Both are int32_t, so the compiler would not
    // notice them swapped.
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->PlayerSetGlobalTimer(remainingGlobalTime, totalGlobalTime);
}

void GondelPlayer::PlayerFinishGlobalTimer() {
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->PlayerFinishGlobalTimer();
}

void GondelPlayer::ClosePlayerTimers() {
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->CloseTimers();
}

void GondelPlayer::HandleMomentumCards(bool show, bool destroy) {
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->HandleMomentumCards(show, destroy);
}

void GondelPlayer::PlayShowCardsAnimation() {
    if (GondelPlayerPresenter* presenter = GondelPresenter())
        presenter->ShowMomentumCardsAnimation();
}

float GondelPlayer::GetInitialDeckSpreadTime() {
    GondelPlayerPresenter* presenter = GondelPresenter();
    // Zero means no spread time to wait for when the seat has no Gondel presenter.
    return presenter != nullptr ? presenter->GetInitialDeckSpreadTime() : 0.0f;
}

void GondelPlayer::PointsPlayerUpdate(bool shouldUpdateVisuals, int32_t roundPoints) {
    GondelPlayerPresenter* presenter = GondelPresenter();
    if (presenter == nullptr) {
        DebugLogUtils::Log(kPresenterIsNull, LoggingLevel::Error);
        return;
    }
    // The presenter takes these in the opposite order to this method. bool and int32_t convert to
    // each other silently, so passing them in the order received would compile and turn the points
    // into a flag.
    presenter->UpdatePlayerDataEndRound(roundPoints, shouldUpdateVisuals);
}
