/*
 * Carries a chosen card from the hand to the table and the server, and later applies the server's
 * answer. TryPlayChosenCard starts PlayChosenCard, which throws the card and sends the command
 * itself or, for a special card, leaves that to PlaySpecialCard. TryEndPlayCard takes up the
 * answer and runs the special card's second effect; AllowExtraCardPlay prepares another play by
 * the same seat. The two halves share their state through the play card: the current special card,
 * the accumulated count and the extra-turn flag. For a special card IsCardsAnimating stays set
 * from the throw until the answer is applied.
 */
#include "gondel/rules/cards/GondelPlayerPlayCardHandler.h"

#include <algorithm>
#include <any>
#include <exception>
#include <utility>
#include <vector>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/cards/PlayCard.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/Held.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/ITurn.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WithCancellation.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "gondel/rules/cards/GondelPlayCard.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

namespace {

// The 1.2 seconds between throwing the last card and going on to its command or special effect.
constexpr int32_t kLastCardDelayMs = 1200;

}  // namespace

GondelPlayerPlayCardHandler::GondelPlayerPlayCardHandler() = default;

void GondelPlayerPlayCardHandler::TryPlayChosenCard(IGameDataProvider* gameDataProvider,
                                                    IPlayCard* playCard, IPlayer* player,
                                                    BaseCardPresenter* cardPresenter) {
    // The cast gives null for a null play card as well as for one of another type, so both end in
    // the log and no play starts.
    auto* gondel = dynamic_cast<IGondelPlayCard*>(playCard);
    if (gondel == nullptr) {
        DebugLogUtils::Log("TryPlayChosenCard: play card is not of type IGondelPlayCard",
                           LoggingLevel::Error);
        return;
    }
    // The caller does not wait: the play goes on across its own delays and effects after this
    // returns.
    engine::Forget(PlayChosenCard(gameDataProvider, gondel, player, cardPresenter),
                   "TryPlayChosenCard");
}

engine::Task<void> GondelPlayerPlayCardHandler::PlayChosenCard(IGameDataProvider* gameDataProvider,
                                                               IGondelPlayCard* playCard,
                                                               IPlayer* player,
                                                               BaseCardPresenter* cardPresenter) {
    // Checked before any state is touched, so a refused call leaves the subscriptions and the
    // animating flag as they were.
    if (cardPresenter == nullptr || cardPresenter->Card() == nullptr || player == nullptr)
        co_return;
    // Removed first, so that no second card can be played through this subscription while this one
    // is under way. AllowExtraCardPlay registers it again when the server allows another play.
    playCard->UnRegisterTryPlayCard();
    playCard->SetIsLastPhase(!playCard->IsInNotLastPhase(player->GetPosition()));
    GondelPlayCard::IsCardsAnimating = true;
    // A play that ends any other way than by its answer must not leave the
    // flag set: the next turn would wait for ever.
    try {
        if (ITurn* turn = playCard->CurrentTurn())
            turn->CardPlayed();
        playCard->SetCardAvailabilityStatus(nullptr);
        // A copy, because the value is still needed for the command after the last-card delay. The
        // hand is given the presenter's own record instead.
        const Card card = *cardPresenter->Card();
        auto* seat = dynamic_cast<GondelPlayer*>(player);
        // A booster thrown from the bar is a card of its own, never in the
        // hand: taking one by its value would take a held card of that value.
        // The hand gives up this very card (its own record finds it).
        const std::vector<BaseCardPresenter*> held =
            seat != nullptr ? seat->GetAllCardsFromPlayer() : std::vector<BaseCardPresenter*>{};
        if (seat == nullptr || std::find(held.begin(), held.end(), cardPresenter) != held.end())
            player->UseTableObject(*cardPresenter->Card());
        // Asked after the card has left the hand: playing the only held card gives an empty hand
        // and so a last card, while a booster thrown with one card still held does not. A seat
        // that is not a GondelPlayer never counts as playing its last card.
        const bool isLastCard = seat != nullptr && seat->IsDeckEmpty() &&
                                !playCard->IsInNotLastPhase(player->GetPosition());
        player->DisablePlayableDeck();
        cardPresenter->SetCardInteraction(false);
        cardPresenter->TintCard(false);
        player->ResetObjectsDragAndUnderPointerDown();
        player->RevealPlayerDeck(false, true, false);
        if (seat != nullptr)
            seat->ShowHidePlayerWinButton(false);
        // Only the first play of a turn takes the count from the turn's record, -1 without one. An
        // extra play keeps the current count: if the turn began with 4 and the answer reset it to
        // 0, reading the record again would bring the 4 back.
        if (!playCard->IsExtraTurn()) {
            const auto turn = playCard->GondelStartTurnCommandDto();
            playCard->SetCurrentAccumulatedCards(turn != nullptr ? turn->AccumulatedDraw : -1);
        }
        std::shared_ptr<GondelSpecialCard> specialCard = _specialCardFactory.TryGetSpecialCard(
            cardPresenter, player, gameDataProvider, playCard->CurrentAccumulatedCards(), nullptr);
        // Stored before the throw and the delay because TrySpecialCardLastCardBehaviorPreThrow,
        // and later the answer, fetch the special card from the play card. A plain card stores
        // null, which clears the one from an earlier play.
        playCard->SetCurrentSpecialCard(specialCard);
        const bool skipThrow = specialCard != nullptr && specialCard->ShouldSkipThrow();
        const std::optional<Card>& last = playCard->LastCardPlayed();
        // A special card that skips its throw is placed as REGULAR_THROW instead of by its own
        // value. The card played before is passed as null when none is kept.
        CardTablePlacementData placement(
            skipThrow ? CardTablePlacementData::REGULAR_THROW : card.Value, cardPresenter,
            last ? &*last : nullptr, playCard->GetLastGesture(), specialCard != nullptr,
            playCard->CurrentAccumulatedCards(), false, {}, isLastCard, true, skipThrow);
        ThrowCard(gameDataProvider, player, placement, "PlayerThrowCard");
        // Only the last card waits here; any other goes straight on to its command or effect.
        if (isLastCard) {
            TrySpecialCardLastCardBehaviorPreThrow(playCard);
            // The seat across the delay: a reconnect meanwhile rebuilds it
            // and takes the play up from the server's state.
            const Held<IPlayer> held(player);
            co_await LastCardDelay();
            if ((player = held.Get()) == nullptr) {
                GondelPlayCard::IsCardsAnimating = false;
                co_return;
            }
        }
        // A plain card has no effect to wait for, so the flag is cleared as soon as the command is
        // sent. For a special card it stays set until TryEndPlayCard, or a cancelled effect,
        // clears it.
        if (specialCard == nullptr) {
            playCard->CallPlayCardCommand(card, true);
            GondelPlayCard::IsCardsAnimating = false;
            co_return;
        }
        specialCard->DataContainer.TablePlacementData = placement;
        co_await PlaySpecialCard(playCard, player, std::move(specialCard), card);
    } catch (...) {
        GondelPlayCard::IsCardsAnimating = false;
        throw;
    }
}

// Runs the special card's first effect and sends the play command on one side of it: before the
// effect for a card that is not pending, after it for one that is. IsPendingCommand is asked
// afresh at both points, so its answer has to stay the same across the effect for the command to
// go out exactly once.
engine::Task<void> GondelPlayerPlayCardHandler::PlaySpecialCard(
    IGondelPlayCard* playCard, IPlayer* /*player*/, std::shared_ptr<GondelSpecialCard> specialCard,
    Card card) {
    auto* step = dynamic_cast<GondelPlayCard*>(playCard);
    if (step != nullptr)
        specialCard->OnCardAvailabilityChange.Resubscribe(
            step, &GondelPlayCard::ChangeCardsAvailabilityStatus);
    if (!specialCard->IsPendingCommand())
        playCard->CallPlayCardCommand(card, false);
    // Each play gets a new source, so a cancellation meant for an earlier card cannot stop this
    // one. The token is taken before the wait and stays tied to this play even if the source is
    // replaced meanwhile.
    playCard->SetPlayCardCancellationToken(engine::CancellationTokenSource());
    const engine::CancellationToken token = playCard->PlayCardCancellationToken().Token();
    bool cancelled = false;
    try {
        engine::Task<void> pre =
            TaskUtils::DoTask(specialCard->ActivateCardFunctionPreCommand(),
                              "ActivateCardFunctionPreCommand", TaskType::Core);
        co_await engine::WithCancellation(pre, token, engine::OnCancel::Throw);
    } catch (const engine::OperationCanceled&) {
        cancelled = true;
    }
    // The token is asked as well, because the effect may finish normally although cancellation was
    // requested. A pending card's command is then not sent, and the flag is cleared here since no
    // answer to it will come to do so.
    if (cancelled || token.IsCancellationRequested()) {
        DebugLogUtils::Log("Special card task has been canceled", LoggingLevel::Debug);
        GondelPlayCard::IsCardsAnimating = false;
        co_return;
    }
    if (step != nullptr && playCard->CurrentSpecialCard() != nullptr)
        specialCard->OnCardAvailabilityChange.Remove(
            step, &GondelPlayCard::ChangeCardsAvailabilityStatus);
    // During a reconnect the pending command is held back, as the play is taken up from the
    // server's state.
    if (!playCard->IsReconnecting() && specialCard->IsPendingCommand())
        playCard->CallPlayCardCommand(card, false);
}

// Gives false when the answer cannot be used and true once it has been applied. The animating flag
// is cleared only after the special card's effect has finished, so the next turn does not start in
// the middle of it; on the false path TakeAnswer has already cleared it.
engine::Task<bool> GondelPlayerPlayCardHandler::TryEndPlayCard(
    IGameDataProvider* gameDataProvider, IPlayer* currentPlayer, IPlayCard* playCard,
    std::shared_ptr<PlayCardCommandDTO> playCardCommandDto,
    std::shared_ptr<StartTurnCommandDTO> turnDto,
    std::shared_ptr<PlayCardCommandDTO> /*lastPlayCardDto*/) {
    auto* gondel = dynamic_cast<IGondelPlayCard*>(playCard);
    const std::shared_ptr<GondelPlayCardCommandDTO> answer = TakeAnswer(playCardCommandDto, gondel);
    if (answer == nullptr)
        co_return false;
    co_await TaskUtils::DoTask(
        TryPlaySpecialCardPostCommand(gameDataProvider, currentPlayer, answer, gondel, turnDto),
        "TryPlaySpecialCardPostCommand(playCardCommandDto)", TaskType::General);
    GondelPlayCard::IsCardsAnimating = false;
    co_return true;
}

// Starts the sound and the placement without waiting for either, which is why the last card needs
// a delay of its own. A missing audio controller or view drops only its own part. std::any holds a
// copy of the placement, so the caller's may go out of scope during the throw.
void GondelPlayerPlayCardHandler::ThrowCard(IGameDataProvider* gameDataProvider, IPlayer* player,
                                            const CardTablePlacementData& placement,
                                            const char* sound) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(sound);
    if (gameDataProvider != nullptr)
        if (IViewDirector* view = gameDataProvider->ViewDirector())
            engine::Forget(view->PlaceTableObject(std::any(placement), player, true, nullptr),
                           "PlaceTableObject");
}

engine::Task<void> GondelPlayerPlayCardHandler::LastCardDelay() {
    co_await TaskUtils::DoTask(engine::Delay(engine::Milliseconds(kLastCardDelayMs)),
                               "Last Card Delay", TaskType::Delay);
}

// Accepts an answer only if it has the expected type and names at least one played card. A refused
// answer clears the animating flag, or the next turn would keep waiting. The draw subscriptions
// are removed only for an accepted answer, so a refused one leaves drawing as it was.
std::shared_ptr<GondelPlayCardCommandDTO> GondelPlayerPlayCardHandler::TakeAnswer(
    const std::shared_ptr<PlayCardCommandDTO>& playCardCommandDto, IGondelPlayCard* playCard) {
    auto answer = std::dynamic_pointer_cast<GondelPlayCardCommandDTO>(playCardCommandDto);
    if (answer == nullptr || playCard == nullptr) {
        DebugLogUtils::Log("Play card dto was not received", LoggingLevel::Error);
        GondelPlayCard::IsCardsAnimating = false;
        return nullptr;
    }
    if (answer->PlayedCardData.PlayedCardData.empty()) {
        DebugLogUtils::Log("Play card dto corrupted,bad played card data", LoggingLevel::Error);
        GondelPlayCard::IsCardsAnimating = false;
        return nullptr;
    }
    playCard->UnRegisterCardDrawn();
    playCard->UnRegisterDrawAndPlay();
    return answer;
}

// Each path gives true; what differs is the state left behind. An answer that is not for a special
// card changes nothing here. A special card that is missing or skips its throw gets no second
// effect and ends the extra turn. Otherwise the effect runs and the current special card is
// dropped afterwards.
engine::Task<bool> GondelPlayerPlayCardHandler::TryPlaySpecialCardPostCommand(
    IGameDataProvider* /*gameDataProvider*/, IPlayer* player,
    std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto, IGondelPlayCard* playCard,
    std::shared_ptr<StartTurnCommandDTO> /*turnDto*/) {
    if (player == nullptr || !_specialCardFactory.IsIdOfSpecialCard(*playCardCommandDto, *player))
        co_return true;
    // This shared pointer keeps the special card alive through the wait, even if the play card
    // lets go of its own meanwhile.
    std::shared_ptr<GondelSpecialCard> specialCard = playCard->CurrentSpecialCard();
    if (specialCard == nullptr || specialCard->ShouldSkipThrow()) {
        playCard->SetIsExtraTurn(false);
        co_return true;
    }
    co_await RunPostCommand(playCard, specialCard, playCardCommandDto);
    playCard->SetCurrentSpecialCard(nullptr);
    co_return true;
}

engine::Task<void> GondelPlayerPlayCardHandler::RunPostCommand(
    IGondelPlayCard* playCard, std::shared_ptr<GondelSpecialCard> specialCard,
    std::shared_ptr<GondelPlayCardCommandDTO> answer) {
    auto* step = dynamic_cast<GondelPlayCard*>(playCard);
    // Subscribed anew for this effect, because PlaySpecialCard takes the subscription off once the
    // first effect is done.
    if (step != nullptr)
        specialCard->OnCardAvailabilityChange.Resubscribe(
            step, &GondelPlayCard::ChangeCardsAvailabilityStatus);
    // Stored before the effect starts, so that the effect can read the answer from its container.
    specialCard->DataContainer.PlayCardCommandDto = std::move(answer);
    // A failing effect is logged and the answer still applied, so that the
    // play ends and the turn goes on.
    try {
        co_await TaskUtils::DoTask(specialCard->ActivateCardFunctionPostCommand(),
                                   "ActivateCardFunctionPostCommand", TaskType::Core);
    } catch (const engine::OperationCanceled&) {
        // A cancellation is passed to the caller instead of being logged as a failed effect.
        throw;
    } catch (const std::exception& error) {
        DebugLogUtils::Log("ActivateCardFunctionPostCommand failed: {0}", LoggingLevel::Error,
                           &error);
    }
    // Read after the effect, so a value the effect sets is the one passed on; a failed effect
    // passes on whatever the container holds by then.
    playCard->SetShouldResetsAccumulated(specialCard->DataContainer.ResetsAccumulated);
    if (step != nullptr)
        specialCard->OnCardAvailabilityChange.Remove(
            step, &GondelPlayCard::ChangeCardsAvailabilityStatus);
}

// Runs after ThrowCard has started the throw and before the last-card delay, whatever its name
// suggests. Does nothing for a plain card.
void GondelPlayerPlayCardHandler::TrySpecialCardLastCardBehaviorPreThrow(
    IGondelPlayCard* playCard) {
    if (std::shared_ptr<GondelSpecialCard> card = playCard->CurrentSpecialCard())
        card->LastCardSpecialBehaviorPreThrow();
}

// Opens the same seat's next play in one of three ways, tried in order: a lucky draw with cards,
// then playable cards, then drawing. A lucky draw therefore wins even when the answer also lists
// playable cards.
engine::Task<bool> GondelPlayerPlayCardHandler::AllowExtraCardPlay(
    std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto, bool resetsAccumulated,
    IGondelPlayCard* playCard, IPlayer* player) {
    if (auto turn = playCard->GondelStartTurnCommandDto())
        turn->UpdatePlayableCards(playCardCommandDto->PlayedCardData.PlayableCards);
    // PlayChosenCard reads this flag on the next play and then keeps the accumulated count,
    // including the 0 that may be set below.
    playCard->SetIsExtraTurn(true);
    DebugLogUtils::Log("ServerAllowed Extra card play", LoggingLevel::Debug);
    engine::Forget(playCard->TryLastCard(player), "TryLastCard");
    if (resetsAccumulated)
        playCard->SetCurrentAccumulatedCards(0);
    const std::shared_ptr<GondelHand>& luckyDraw = playCardCommandDto->PlayedCardData.LuckyDraw;
    // A lucky draw can be present and still hold no cards, so both tests are needed before the
    // hand is disabled for it.
    if (luckyDraw != nullptr && !luckyDraw->IsEmpty()) {
        if (player != nullptr)
            player->DisablePlayableDeck();
        co_await playCard->OpenLuckyDraw(player, luckyDraw->Cards);
        co_return true;
    }
    const GondelHand& playable = playCardCommandDto->PlayedCardData.PlayableCards;
    if (!playable.IsEmpty()) {
        // The play subscription is in place before the hand is enabled, so a card released at once
        // already finds its handler.
        PlayCard::PlayCardAvailable().Invoke();
        playCard->RegisterTryPlayCard();
        if (player != nullptr)
            player->EnablePlayableDeck(std::any(playable));
    } else {
        // Both draw subscriptions come before the event, because the turn draws in response to it
        // and the drawn card must find them registered.
        playCard->RegisterCardDrawn();
        playCard->RegisterDrawAndPlay();
        GondelPlayCard::NoCardsForExtraPlay().Invoke();
    }
    co_return true;
}
