#pragma once

#include <cstdint>

#include "cardgame/players/IPlayerDirector.h"

// A player director over two test seats (either may be null, e.g. a table
// without a client seat), found by their `position` member.
template <typename Seat>
class TwoSeatDirector : public IPlayerDirector {
public:
    Seat* client = nullptr;
    Seat* opponent = nullptr;

    engine::Task<void> SetupPlayers(IGameDataProvider*) override { co_return; }
    engine::Task<void> ResetPlayersEndRound() override { co_return; }
    void ReceiveTableObject(const Card&, IPlayer*) override {}
    IPlayer* GetPlayerByPosition(int32_t position) override {
        for (Seat* seat : {client, opponent})
            if (seat != nullptr && seat->position == position)
                return seat;
        return nullptr;
    }
    IPlayer* GetClientPlayer() override { return client; }
    int32_t GetNumberOfPlayers() override { return 2; }
    void DestroyPlayers() override {}
    void TogglePlayerStats(bool) override {}
    void ShowPlayersObject(bool) override {}
};
