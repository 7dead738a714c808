/*
 * Runs the step that seats the players of a match and checks what it does to the seats, the user's
 * balances and the ready signal. The first test covers a normal start with the client at different
 * positions or absent. The second covers a reconnect, where StartStep leaves the work to
 * Reconnect.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SeatsFixture.h"

namespace {

class LoadPlayersGameStepTest : public SeatsFixture {
protected:
    // The seats' users, in order.
    std::vector<int64_t> SeatUsers() {
        std::vector<int64_t> users;
        for (Player* seat : Seats())
            users.push_back(seat->GetId());
        return users;
    }
    // Players alive below the director's object.
    int LiveSeatObjects() {
        // Inactive objects are counted too, so a seat that was merely hidden and not destroyed
        // would show up.
        return static_cast<int>(director->GameObject()
                                    .GetComponentsInChildren<Player>(engine::IncludeInactive::Yes)
                                    .size());
    }
};

TEST_F(LoadPlayersGameStepTest, TheClientGetsItsOwnCoinsAndGemsWhateverItsPosition) {
    ExpectErrors(
        {"client player is null, cant update coins", "No Client player found in players data"});
    struct Case {
        const char* name;
        std::string frame;
        int64_t coins;
        int64_t gems;
        bool clientSeat;
    };
    const Case cases[] = {
        {"the client at position 1", TwoPlayers(), 5000, 40, true},
        {"the client at position 0",
         Game({User(1001, 0, "Me", 7000, 70), User(2002, 1, "Opp", 100, 1)}), 7000, 70, true},
        {"the client's position past the list's end",
         Game({User(2002, 0, "Opp", 100, 1), User(1001, 3, "Me", 6000, 60)}), 6000, 60, true},
        {"no client seat", Game({User(2002, 0, "Opp", 100, 1), User(2003, 1, "Two", 200, 2)}), 11,
         22, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 11 and 22 are in none of the frames, so finding them afterwards proves the balances were
        // left alone, as in the case without a client seat.
        QO::M().User()->SetBalance("C", 11);
        QO::M().User()->SetBalance("G", 22);
        // The log keeps the lines of earlier cases, so the check below is for one more than this
        // count, or none.
        const std::size_t lines = CountLines("client player is null, cant update coins");
        NewMatch();
        SendGame(c.frame);
        // Asked for before the step starts, so the test holds the signal that this start
        // completes.
        engine::Task<void> ready = step->PlayersReady();
        Finish(step->StartStep(provider.get()));
        EXPECT_TRUE(ready.Completed());
        EXPECT_EQ(Balance("C"), c.coins);
        EXPECT_EQ(Balance("G"), c.gems);
        EXPECT_EQ(CountLines("client player is null, cant update coins"),
                  lines + (c.clientSeat ? 0 : 1));
    }
}

TEST_F(LoadPlayersGameStepTest, AReconnectRebuildsTheSeatsOnceAndLeavesTheSignalToTheStart) {
    NewMatch();
    SendGame(TwoPlayers());
    engine::Task<void> ready = step->PlayersReady();
    step->SetReconnecting(true);
    Finish(step->StartStep(provider.get()));
    StepFrames(2);
    EXPECT_EQ(director->GetNumberOfPlayers(), 0);
    EXPECT_FALSE(ready.Completed());

    QO::M().User()->SetBalance("C", 1);
    // The second round shows that the old seats are replaced: there are still two objects, not
    // four.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Finish(step->Reconnect(nullptr));
        StepFrames(2);
        EXPECT_EQ(SeatUsers(), (std::vector<int64_t>{1001, 2002}));
        EXPECT_EQ(LiveSeatObjects(), 2);
        EXPECT_EQ(Balance("C"), 5000);
        EXPECT_FALSE(ready.Completed());
    }

    // The match's clearing takes every seat.
    step->DestroyImmediate({});
    // Frames pass before the objects are counted, as after each rebuild above.
    StepFrames(2);
    EXPECT_EQ(LiveSeatObjects(), 0);
    EXPECT_EQ(director->GetNumberOfPlayers(), 0);
}

}  // namespace
