/*
 * Shows on the client's table a play that the server reports for the opponent. TryEndPlayCard
 * drives it: it takes the answer, lets an open lucky draw supply the card, offers the play to the
 * special cards, and falls back to a basic throw when none claims it. The lucky draw's presenter
 * travels down as an override; null there means that a card is taken from the opponent's hand. The
 * owed draw, the extra-turn mark and the current special card live on the play card, so they carry
 * over from one answer to the next.
 */
#include "gondel/rules/cards/GondelOpponentPlayCardHandler.h"

#include <exception>
#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/tasks/OperationCanceled.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "gondel/rules/cards/GondelPlayCard.h"
#include "gondel/rules/cards/GondelPlayerPlayCardHandler.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "gondel/rules/players/GondelPlayer.h"

GondelOpponentPlayCardHandler::GondelOpponentPlayCardHandler() = default;

engine::Task<bool> GondelOpponentPlayCardHandler::TryEndPlayCard(
    IGameDataProvider* gameDataProvider, IPlayer* currentPlayer, IPlayCard* playCard,
    std::shared_ptr<PlayCardCommandDTO> playCardCommandDto,
    std::shared_ptr<StartTurnCommandDTO> turnDto,
    std::shared_ptr<PlayCardCommandDTO> lastPlayCardDto) {
    auto* gondel = dynamic_cast<IGondelPlayCard*>(playCard);
    const std::shared_ptr<GondelPlayCardCommandDTO> answer =
        GondelPlayerPlayCardHandler::TakeAnswer(playCardCommandDto, gondel);
    // False tells GondelPlayCard that nothing was shown; it then stops there unless the same seat
    // is to play again.
    if (answer == nullptr)
        co_return false;
    // Both stay at these defaults when the previous play is missing or of another type. An unset
    // list is enough to keep HandleOpponentLuckyDraw from opening the overlay.
    std::optional<std::vector<Card>> lastCards;
    int32_t lastPosition = -1;
    if (auto previous = std::dynamic_pointer_cast<GondelPlayCardCommandDTO>(lastPlayCardDto)) {
        lastPosition = previous->Position;
        if (previous->PlayedCardData.LuckyDraw != nullptr)
            lastCards = previous->PlayedCardData.LuckyDraw->Cards;
    }
    BaseCardPresenter* overridePresenter =
        co_await HandleOpponentLuckyDraw(lastCards, lastPosition, answer, currentPlayer, gondel);
    // The special cards are asked first; a true result means the play has been dealt with, and the
    // basic throw must not follow.
    const bool special = co_await TaskUtils::DoTask(
        TryPlaySpecialCardPostCommand(gameDataProvider, currentPlayer, answer, gondel, turnDto,
                                      overridePresenter),
        "TryPlaySpecialCardPostCommand(playCardCommandDto)", TaskType::General);
    if (!special)
        co_await TaskUtils::DoTask(SetOpponentBasicCardPlayed(currentPlayer, gameDataProvider,
                                                              gondel, answer, overridePresenter),
                                   "Opponent play card", TaskType::Core);
    gondel->TryReportLastCard(currentPlayer);
    // The flag goes down here, before the caller opens an extra play or closes this one.
    GondelPlayCard::IsCardsAnimating = false;
    co_return true;
}

// Finds the presenter when the card was picked from a lucky draw. If position 1 played last and
// was given lucky draw cards, and this answer is again from position 1, the overlay opens with
// those cards and the pick is shown. If the previous play came from position 0 and no overlay is
// open, the result is null and the hand supplies the card.
engine::Task<BaseCardPresenter*> GondelOpponentPlayCardHandler::HandleOpponentLuckyDraw(
    std::optional<std::vector<Card>> lastCards, int32_t lastPlayedPosition,
    std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto, IPlayer* player,
    IGondelPlayCard* playCard) {
    // With one card left and no overlay up, the play is taken as that last card, so matching
    // positions do not open the overlay.
    if (!playCard->IsLuckyDrawOpen() && player != nullptr && player->IsLastObject()) {
        DebugLogUtils::Log("HandleOpponentLuckyDraw last card in phase", LoggingLevel::Debug);
        co_return nullptr;
    }
    if (playCardCommandDto->Position == lastPlayedPosition && lastCards &&
        !playCard->IsLuckyDrawOpen()) {
        DebugLogUtils::Log("HandleOpponentLuckyDraw opening lucky draw overlay",
                           LoggingLevel::Debug);
        co_await playCard->OpenLuckyDraw(player, *lastCards);
    }
    if (!playCard->IsLuckyDrawOpen())
        co_return nullptr;
    DebugLogUtils::Log("HandleOpponentLuckyDraw showing lucky draw select", LoggingLevel::Debug);
    std::optional<Card> picked;
    // Without a played card the pick stays unset, and the overlay is still asked for its
    // presenter.
    if (const Card* last = playCardCommandDto->PlayedCardData.GetLastCardPlayed())
        picked = *last;
    BaseCardPresenter* shown = co_await playCard->ShowOpponentSelect(picked);
    co_return shown;
}

engine::Task<bool> GondelOpponentPlayCardHandler::TryPlaySpecialCardPostCommand(
    IGameDataProvider* gameDataProvider, IPlayer* player,
    std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto, IGondelPlayCard* playCard,
    std::shared_ptr<StartTurnCommandDTO> turnDto, BaseCardPresenter* overrideCardPresenter) {
    if (player == nullptr || !_specialCardFactory.IsIdOfSpecialCard(*playCardCommandDto, *player))
        co_return false;
    // The game's last card must come from the hand, not the overlay, and in the final phase. In
    // phase 2 of 3 the last card only ends the phase and takes the ordinary special route. This is
    // read before UseTableObject is called below.
    const bool isGameLastCard = player->IsLastObject() && overrideCardPresenter == nullptr &&
                                !playCard->IsInNotLastPhase(player->GetPosition());
    BaseCardPresenter* cardObject =
        overrideCardPresenter != nullptr ? overrideCardPresenter : player->UseTableObject();
    if (isGameLastCard) {
        const Card* last = playCardCommandDto->PlayedCardData.GetLastCardPlayed();
        if (cardObject != nullptr && last != nullptr) {
            co_await TaskUtils::DoTask(
                PlaceOpponentCardOnTable(cardObject, *last, player, gameDataProvider, playCard,
                                         playCardCommandDto),
                "Last Opponent Special Card", TaskType::Core);
            SpecialCardLastCardBehaviorPostThrow(playCardCommandDto, cardObject, player,
                                                 gameDataProvider, playCard);
        }
        // True even when there was nothing to place, so the caller does not try a basic throw.
        co_return true;
    }
    // In an extra turn the amount left by AllowExtraCardPlay stands. If it was reset to 0 while
    // the turn record says 4, reading the record again would bring the 4 back. A turn of another
    // type gives -1.
    if (!playCard->IsExtraTurn()) {
        auto turn = std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(turnDto);
        playCard->SetCurrentAccumulatedCards(turn != nullptr ? turn->AccumulatedDraw : -1);
    }
    std::shared_ptr<GondelSpecialCard> specialCard = _specialCardFactory.TryGetSpecialCard(
        cardObject, player, gameDataProvider, playCard->CurrentAccumulatedCards(),
        playCardCommandDto);
    // A null result is stored too, so an earlier play's special card does not linger.
    playCard->SetCurrentSpecialCard(specialCard);
    if (specialCard == nullptr) {
        playCard->SetIsExtraTurn(false);
        co_return false;
    }
    // This card gets the plain throw with the presenter already obtained; returning true prevents
    // a second throw by the caller.
    if (specialCard->ShouldSkipThrow()) {
        co_await TaskUtils::DoTask(SetOpponentBasicCardPlayed(player, gameDataProvider, playCard,
                                                              playCardCommandDto, cardObject),
                                   "Opponent play card", TaskType::Core);
        co_return true;
    }
    co_await GondelPlayerPlayCardHandler::RunPostCommand(playCard, specialCard, playCardCommandDto);
    co_return true;
}

engine::Task<void> GondelOpponentPlayCardHandler::SetOpponentBasicCardPlayed(
    IPlayer* player, IGameDataProvider* gameDataProvider, IGondelPlayCard* playCard,
    std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto,
    BaseCardPresenter* overrideCardPresenter) {
    if (playCardCommandDto == nullptr ||
        playCardCommandDto->PlayedCardData.PlayedCardData.empty()) {
        DebugLogUtils::Log("play card command bad card played data", LoggingLevel::Debug);
        co_return;
    }
    // The hand is asked for a card only when no override came in, so a lucky draw pick does not
    // use one up.
    BaseCardPresenter* cardObject = overrideCardPresenter;
    if (cardObject == nullptr && player != nullptr)
        cardObject = player->UseTableObject();
    if (cardObject == nullptr)
        co_return;
    // The face is that of the first card in the answer, even if it lists several; the special last
    // card route asks GetLastCardPlayed instead.
    co_await TaskUtils::DoTask(
        PlaceOpponentCardOnTable(cardObject,
                                 playCardCommandDto->PlayedCardData.PlayedCardData.front(), player,
                                 gameDataProvider, playCard, playCardCommandDto),
        "Place Opponent Card", TaskType::Core);
}

engine::Task<void> GondelOpponentPlayCardHandler::PlaceOpponentCardOnTable(
    BaseCardPresenter* cardPresenter, Card card, IPlayer* player,
    IGameDataProvider* gameDataProvider, IGondelPlayCard* playCard,
    std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto) {
    const std::size_t played = playCardCommandDto != nullptr
                                   ? playCardCommandDto->PlayedCardData.PlayedCardData.size()
                                   : 0;
    auto* seat = dynamic_cast<GondelPlayer*>(player);
    // The test is for an empty hand, not for one card left, because the presenter was obtained
    // before this call.
    const bool isLastCard =
        seat != nullptr && seat->IsDeckEmpty() && !playCard->IsInNotLastPhase(seat->GetPosition());
    // Stored first, because the placement below is given a pointer into what LastCardPlayed
    // returns.
    playCard->SetLastCardPlayed(card);
    // The presenter gets its face here, ahead of RevealCard, which would otherwise turn over a
    // card without this value.
    cardPresenter->InitView(card);
    const std::optional<Card>& last = playCard->LastCardPlayed();
    const CardTablePlacementData placement(card.Value, cardPresenter, last ? &*last : nullptr,
                                           CardGestureType::None, false, -1, true, {}, isLastCard,
                                           true, played < 2);
    GondelPlayerPlayCardHandler::ThrowCard(gameDataProvider, player, placement,
                                           "OpponentThrowCard");
    cardPresenter->HandleShadow(true, false);
    if (player != nullptr)
        player->RevealPlayerDeck(false, true, false);
    cardPresenter->RevealCard();
    if (isLastCard)
        co_await GondelPlayerPlayCardHandler::LastCardDelay();
}

// Builds the special card anew, since the last card route returns before a current one is set.
// Nothing happens when the factory finds none.
void GondelOpponentPlayCardHandler::SpecialCardLastCardBehaviorPostThrow(
    std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto, BaseCardPresenter* cardPresenter,
    IPlayer* player, IGameDataProvider* gameDataProvider, IGondelPlayCard* playCard) {
    if (std::shared_ptr<GondelSpecialCard> card = _specialCardFactory.TryGetSpecialCard(
            cardPresenter, player, gameDataProvider, playCard->CurrentAccumulatedCards(),
            playCardCommandDto))
        card->LastCardSpecialBehaviorPostThrow();
}

// Prepares a further play by the same seat. The extra-turn mark makes the next special card keep
// the owed draw set here.
engine::Task<bool> GondelOpponentPlayCardHandler::AllowExtraCardPlay(
    std::shared_ptr<GondelPlayCardCommandDTO> playCardCommandDto, bool resetsAccumulated,
    IGondelPlayCard* playCard, IPlayer* player) {
    playCard->SetIsExtraTurn(true);
    DebugLogUtils::Log("ServerAllowed Extra card play", LoggingLevel::Debug);
    if (resetsAccumulated)
        playCard->SetCurrentAccumulatedCards(0);
    const std::shared_ptr<GondelHand>& luckyDraw = playCardCommandDto->PlayedCardData.LuckyDraw;
    // The hand is closed before the overlay opens, as the next card comes from the lucky draw. An
    // empty lucky draw leaves the hand as it is.
    if (luckyDraw != nullptr && !luckyDraw->IsEmpty()) {
        if (player != nullptr)
            player->DisablePlayableDeck();
        co_await TaskUtils::DoTask(playCard->OpenLuckyDraw(player, luckyDraw->Cards),
                                   "OpenLuckyDraw", TaskType::Core);
    }
    // The seat may draw instead of playing, so the listener that releases the play on a draw is
    // set again.
    playCard->RegisterCardDrawn();
    co_return true;
}
