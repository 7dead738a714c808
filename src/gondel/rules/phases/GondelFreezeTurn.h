#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tasks/Task.h"
#include "gondel/rules/phases/GondelFreezeCardsData.h"
#include "gondel/rules/phases/GondelPlayerFreezeCardData.h"

class BaseCardPresenter;
class GondelPlayer;
class IGameDataProvider;
class IPlayer;

// Brings the client's picture of the table in line with the server's freeze
// state at the start of each turn: the client's frozen cards exactly as
// listed, a matching number of the opponent's face-down cards, the
// frozen-out mark of each seat, and the wait for the freeze animation. It
// also tells the turn whether the client in turn is frozen out and ends such
// a turn with "S4" on the client's behalf.
//
// It keeps no freeze state: the card views hold whether they are frozen and
// each call compares them with the server's data, so a repeated call with
// the same data changes nothing. Seats that are missing or not Gondel seats
// are left alone. The turn owns it. Main thread only.
class GondelFreezeTurn {
public:
    // Seconds before a frozen-out client's end-turn request.
    static constexpr float END_TURN_DELAY = 0.5f;

    // The client's seat, then the next seat by position; the provider is
    // kept from the first call that brings one.
    engine::Task<void> SetCardsFreezeState(IGameDataProvider* gameDataProvider,
                                           std::shared_ptr<GondelFreezeCardsData> freezeCardsData);
    // Whether the seat in turn is the client's and its entry is frozen out.
    static bool CheckClientFrozenOutAndCurrentPlayer(IGameDataProvider* gameDataProvider,
                                                     const GondelFreezeCardsData* freezeCardsData);
    // Fire and forget: after END_TURN_DELAY ("Freeze end turn delay", a Core
    // task) "S4" through the table's socket service, then the Game queue
    // released.
    static void SendEndTurnCommand();
    // The entry of the seat's position; none without data, seat or entry.
    static std::optional<GondelPlayerFreezeCardData> GetPlayerFreezeData(
        const GondelFreezeCardsData* freezeCardsData, IPlayer* player);
    // Exactly the listed number of each distinct card frozen, the first
    // views in hand order changing.
    static engine::Task<void> SetClientFreeze(
        std::shared_ptr<GondelFreezeCardsData> freezeCardsData, IPlayer* clientPlayer);
    // The listed number of frozen cards, the views to change picked at
    // random (a generator per call).
    static engine::Task<void> SetOpponentFreeze(
        std::shared_ptr<GondelFreezeCardsData> freezeCardsData, IPlayer* opponent);
    // On a Gondel seat: the frozen-out mark with freezeTurnsAmount (0 or
    // more) when specialFreeze, else the mark cleared.
    static void SpecialFreeze(IPlayer* player, bool specialFreeze, int32_t freezeTurnsAmount);
    // Unfreezes, then freezes the given views, waits a frame and then the
    // freeze animation's length ("wait for freeze turn animation", an
    // Animation task); nothing is waited when only unfreezing.
    static engine::Task<void> SetCardsFreezeState(std::vector<BaseCardPresenter*> cardsToUnfreeze,
                                                  std::vector<BaseCardPresenter*> cardsToFreeze);

private:
    // Builds the views to unfreeze and to freeze of a seat with an entry.
    using Split = std::function<void(
        GondelPlayer& seat, const std::vector<BaseCardPresenter*>& hand,
        const GondelPlayerFreezeCardData& entry, std::vector<BaseCardPresenter*>& toUnfreeze,
        std::vector<BaseCardPresenter*>& toFreeze)>;
    // A seat without cards is left alone; without an entry its mark is
    // cleared and every card unfrozen; otherwise split's lists, the mark and
    // the wait.
    static engine::Task<void> FreezeSeat(std::shared_ptr<GondelFreezeCardsData> freezeCardsData,
                                         IPlayer* player, Split split);
    // The client's seat, then the other; kept off the object, which the
    // turn may drop while the marks animate.
    static engine::Task<void> SetBothSeats(std::shared_ptr<GondelFreezeCardsData> freezeCardsData,
                                           IPlayer* client, IPlayer* other);

    IGameDataProvider* _gameDataProvider = nullptr;
};
