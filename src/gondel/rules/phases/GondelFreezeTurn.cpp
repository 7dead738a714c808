/*
 * Turns the server's freeze entries into changes on the card views, one seat after the other. For
 * each seat FreezeSeat fetches the hand and the entry, lets a split function compare the wanted
 * with the shown state, sets the frozen-out mark and passes two lists, to unfreeze and to freeze,
 * to the static SetCardsFreezeState, which starts the animations and waits for them. The client
 * and the opponent differ only in their split function. Ending a frozen-out turn is a separate,
 * delayed task that nobody awaits.
 */
#include "gondel/rules/phases/GondelFreezeTurn.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskType.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

namespace {

using Presenters = std::vector<BaseCardPresenter*>;

// Null for a null presenter too, since dynamic_cast of a null pointer gives null; callers need no
// check of their own.
GondelFreezeCardView* FreezeViewOf(BaseCardPresenter* presenter) {
    auto* card = dynamic_cast<GondelCardPresenter*>(presenter);
    return card != nullptr ? card->FreezeCardView() : nullptr;
}

// A card without a freeze view counts as not frozen, so the split functions put it among the free
// ones.
bool IsFrozen(BaseCardPresenter* presenter) {
    GondelFreezeCardView* view = FreezeViewOf(presenter);
    return view != nullptr && view->IsFrozen();
}

// The first count of from appended to to; none for a count of 0 or less.
void TakeFirst(const Presenters& from, int32_t count, Presenters& to) {
    // Bounded by the list as well: asking for 4 of 3 views takes all 3.
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(from.size()); ++i)
        to.push_back(from[i]);
}

// The current animation length of the view's freeze overlay; none when the
// view is not a Gondel card (or is gone).
std::optional<float> AnimLength(const engine::Ref<BaseCardPresenter>& presenter) {
    // Reads the Ref at the time of the call, so a card that went away during an await is noticed
    // here.
    GondelFreezeCardView* view = FreezeViewOf(presenter.Get());
    if (view == nullptr)
        return std::nullopt;
    return view->GetCurrentAnimLength();
}

// A free coroutine that uses no turn object, so it can finish after the turn that started it is
// gone.
engine::Task<void> SendEndTurnLater() {
    co_await TaskUtils::DoTask(
        engine::Delay(std::chrono::milliseconds(
            GeneralUtilities::ToMiliseconds(GondelFreezeTurn::END_TURN_DELAY))),
        "Freeze end turn delay", TaskType::Core);
    // Looked up after the delay, not before it, so that the service in place at sending time is
    // used.
    ServiceProvider* provider = ServiceProvider::Instance();
    if (provider != nullptr && provider->SocketCommunicationService)
        provider->SocketCommunicationService->Send(
            SocketCommunicationService::GetMMEssageFromParameters(nullptr, "S4"));
    else
        QuarloLogger::Warn("End turn not sent: no socket service");
    // Reached with or without a socket service; if it ran only after a successful send, a missing
    // service would leave the Game queue closed by this path.
    QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game,
                                                                     "SendEndTurnCommand");
}

}  // namespace

// Not a coroutine itself: it reads _gameDataProvider and finds both seats during the call, then
// hands back the task of a static function. Adding an await here would tie the running task to
// this object's lifetime.
engine::Task<void> GondelFreezeTurn::SetCardsFreezeState(
    IGameDataProvider* gameDataProvider, std::shared_ptr<GondelFreezeCardsData> freezeCardsData) {
    if (_gameDataProvider == nullptr)
        _gameDataProvider = gameDataProvider;
    IPlayerDirector* players =
        _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
    IPlayer* client = players != nullptr ? players->GetClientPlayer() : nullptr;
    // The next seat wraps around: with 2 seats and the client at position 1, (1 + 1) % 2 gives
    // position 0. A count of 0 must not reach the modulo.
    const int32_t count = players != nullptr ? players->GetNumberOfPlayers() : 0;
    // Without seats there is no next seat to find.
    IPlayer* other = client != nullptr && count > 0
                         ? players->GetPlayerByPosition((client->GetPosition() + 1) % count)
                         : nullptr;
    return SetBothSeats(std::move(freezeCardsData), client, other);
}

// The two seats run in sequence, so the opponent's cards start to change only after the wait for
// the client's animation is over. The shared pointer is copied into each step and keeps the data
// alive across the awaits.
engine::Task<void> GondelFreezeTurn::SetBothSeats(
    std::shared_ptr<GondelFreezeCardsData> freezeCardsData, IPlayer* client, IPlayer* other) {
    co_await SetClientFreeze(freezeCardsData, client);
    co_await SetOpponentFreeze(freezeCardsData, other);
}

bool GondelFreezeTurn::CheckClientFrozenOutAndCurrentPlayer(
    IGameDataProvider* gameDataProvider, const GondelFreezeCardsData* freezeCardsData) {
    if (gameDataProvider == nullptr || freezeCardsData == nullptr)
        return false;
    IPlayerDirector* players = gameDataProvider->PlayerDirector();
    IPlayer* client = players != nullptr ? players->GetClientPlayer() : nullptr;
    // Who is in turn comes from the provider's current turn record, not from the freeze data, so
    // that record must be set before this is called.
    const std::shared_ptr<StartTurnCommandDTO> turn = gameDataProvider->CurrentTurnData();
    if (client == nullptr || !turn || turn->CurrentPlayingPosition != client->GetPosition())
        return false;
    const std::optional<GondelPlayerFreezeCardData> entry =
        GetPlayerFreezeData(freezeCardsData, client);
    return entry.has_value() && entry->IsFrozenOut;
}

void GondelFreezeTurn::SendEndTurnCommand() {
    engine::Forget(SendEndTurnLater(), "GondelFreezeTurn.SendEndTurnCommand");
}

// Returns a copy, because the pointer from the record is valid only as long as the record lives.
std::optional<GondelPlayerFreezeCardData> GondelFreezeTurn::GetPlayerFreezeData(
    const GondelFreezeCardsData* freezeCardsData, IPlayer* player) {
    if (freezeCardsData == nullptr || player == nullptr)
        return std::nullopt;
    const GondelPlayerFreezeCardData* entry =
        freezeCardsData->GetPlayerFreezeCardData(player->GetPosition());
    if (entry == nullptr)
        return std::nullopt;
    return *entry;
}

// Works card by card over the kinds in the hand; a listed card that the hand lacks has no effect.
// GetAllCardTypesFromPlayer has to give each kind once, or the same views would be listed twice.
engine::Task<void> GondelFreezeTurn::SetClientFreeze(
    std::shared_ptr<GondelFreezeCardsData> freezeCardsData, IPlayer* clientPlayer) {
    // The client knows its cards: exactly the listed copies of each card.
    return FreezeSeat(
        std::move(freezeCardsData), clientPlayer,
        [](GondelPlayer& seat, const Presenters& hand, const GondelPlayerFreezeCardData& entry,
           Presenters& toUnfreeze, Presenters& toFreeze) {
            for (const Card& kind : seat.GetAllCardTypesFromPlayer()) {
                // How many copies of this kind should be frozen. A kind that is not listed gives
                // 0, which unfreezes all its frozen copies below.
                const auto wanted = static_cast<int32_t>(
                    std::count_if(entry.FrozenCards.begin(), entry.FrozenCards.end(),
                                  [&kind](const Card& frozen) { return frozen.Equals(kind); }));
                Presenters frozenNow;
                Presenters freeNow;
                for (BaseCardPresenter* view : hand)
                    if (view->Card() != nullptr && view->Card()->Equals(kind))
                        (IsFrozen(view) ? frozenNow : freeNow).push_back(view);
                // With 2 copies listed and 1 of 3 in the hand frozen, the difference is 1 and the
                // first free copy is frozen. With none listed it is -1 and the frozen copy is
                // released. At 0 the kind is left untouched.
                const int32_t difference = wanted - static_cast<int32_t>(frozenNow.size());
                if (difference > 0)
                    TakeFirst(freeNow, difference, toFreeze);
                else if (difference < 0)
                    TakeFirst(frozenNow, -difference, toUnfreeze);
            }
        });
}

// Compares totals only and ignores FrozenCards. Cards that are already frozen stay so unless there
// are too many of them.
engine::Task<void> GondelFreezeTurn::SetOpponentFreeze(
    std::shared_ptr<GondelFreezeCardsData> freezeCardsData, IPlayer* opponent) {
    // The opponent's cards are face down here: only their number counts.
    return FreezeSeat(
        std::move(freezeCardsData), opponent,
        [](GondelPlayer&, const Presenters& hand, const GondelPlayerFreezeCardData& entry,
           Presenters& toUnfreeze, Presenters& toFreeze) {
            Presenters frozenNow;
            Presenters freeNow;
            for (BaseCardPresenter* view : hand)
                (IsFrozen(view) ? frozenNow : freeNow).push_back(view);
            // Only the local lists of pointers are shuffled; the order of the hand itself does not
            // change.
            std::mt19937 random{std::random_device{}()};
            std::shuffle(frozenNow.begin(), frozenNow.end(), random);
            std::shuffle(freeNow.begin(), freeNow.end(), random);
            // The two calls below use opposite differences, so at most one of them adds views.
            // With 2 frozen and 4 wanted, the first takes 4 - 2 = 2 free views and the second,
            // asked for -2, takes none.
            const auto frozenCount = static_cast<int32_t>(frozenNow.size());
            TakeFirst(freeNow, entry.AmountOfCardsFrozen - frozenCount, toFreeze);
            TakeFirst(frozenNow, frozenCount - entry.AmountOfCardsFrozen, toUnfreeze);
        });
}

// Nothing is awaited between fetching the hand and splitting it, so the raw view pointers are
// compared while the hand is current. The parameters are taken by value because the coroutine
// keeps them across its awaits.
engine::Task<void> GondelFreezeTurn::FreezeSeat(
    std::shared_ptr<GondelFreezeCardsData> freezeCardsData, IPlayer* player, Split split) {
    auto* seat = dynamic_cast<GondelPlayer*>(player);
    const Presenters hand = seat != nullptr ? seat->GetAllCardsFromPlayer() : Presenters{};
    if (hand.empty())
        co_return;
    const std::optional<GondelPlayerFreezeCardData> entry =
        GetPlayerFreezeData(freezeCardsData.get(), seat);
    if (!entry) {
        SpecialFreeze(seat, false, 0);
        // The whole hand goes in as the list to unfreeze. With nothing to freeze the call waits
        // for one frame and no animation.
        co_await SetCardsFreezeState(hand, {});
        co_return;
    }
    Presenters toUnfreeze;
    Presenters toFreeze;
    // The split must come before any view changes, since it reads the present frozen state of the
    // views.
    split(*seat, hand, *entry, toUnfreeze, toFreeze);
    SpecialFreeze(seat, entry->IsFrozenOut, entry->FrozenOutTurnAmount);
    co_await SetCardsFreezeState(std::move(toUnfreeze), std::move(toFreeze));
}

void GondelFreezeTurn::SpecialFreeze(IPlayer* player, bool specialFreeze,
                                     int32_t freezeTurnsAmount) {
    auto* seat = dynamic_cast<GondelPlayer*>(player);
    if (seat == nullptr)
        return;
    if (!specialFreeze) {
        seat->UnfreezePlayer();
        return;
    }
    // The seat is still marked as frozen out: a value of -2 gives the mark with 0 turns, not a
    // cleared mark.
    if (freezeTurnsAmount < 0) {
        // A server value: the mark shows turns still lost, never fewer than none.
        QuarloLogger::WarnFormat("Frozen-out turns {0} are negative: shown as 0",
                                 freezeTurnsAmount);
        freezeTurnsAmount = 0;
    }
    seat->FreezePlayer(freezeTurnsAmount);
}

engine::Task<void> GondelFreezeTurn::SetCardsFreezeState(Presenters cardsToUnfreeze,
                                                         Presenters cardsToFreeze) {
    for (BaseCardPresenter* presenter : cardsToUnfreeze)
        if (GondelFreezeCardView* view = FreezeViewOf(presenter))
            view->UnfreezeCard();
    for (BaseCardPresenter* presenter : cardsToFreeze)
        if (GondelFreezeCardView* view = FreezeViewOf(presenter))
            view->FreezeCard();
    // The cards may go while the animations begin.
    const engine::Ref<BaseCardPresenter> lastFrozen(cardsToFreeze.empty() ? nullptr
                                                                          : cardsToFreeze.back());
    const engine::Ref<BaseCardPresenter> lastUnfrozen(
        cardsToUnfreeze.empty() ? nullptr : cardsToUnfreeze.back());
    // The lengths are read one frame after the views were told to change, and from then on only
    // through the Refs.
    co_await engine::NextFrame();
    // The wait is a single length, not a sum. If freezing lasts 1.2 seconds, that is the wait when
    // nothing unfreezes; if cards unfreeze too, the length of the last unfrozen card replaces it.
    // A freeze length of 0, or a last frozen card that is gone, means no wait at all.
    float duration = cardsToFreeze.empty() ? 0.0f : AnimLength(lastFrozen).value_or(0.0f);
    if (duration != 0 && !cardsToUnfreeze.empty())
        duration = AnimLength(lastUnfrozen).value_or(0.0f);
    if (duration > 0)
        co_await TaskUtils::DoTask(
            engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(duration))),
            "wait for freeze turn animation", TaskType::Animation);
}
