/*
 * Runs matches on the SeatsFixture table and checks how the load step turns a start record into
 * seats, how the director walks them at a round's end, and how a seat behaves when its view or
 * presenter is absent. The tests follow one path: NewMatch builds the table, director, provider
 * and step, SendGame brings a "G1" frame into the provider's record, and StartStep makes the seats
 * that Seats() returns. The record has to be in place first, because the step works from what the
 * provider holds. Log checks compare a count taken before the action with one taken after it.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SeatsFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Adds a one-line text form of a seat, so that order, position, side, anchor and nickname are
// compared in a single vector check.
class PlayerDirectorTest : public SeatsFixture {
protected:
    // A seat as "user position client anchor nickname".
    std::string Describe(const Player& seat) {
        engine::Transform* anchor = AnchorOf(seat);
        // The nickname is read from the side that matches IsClient, so the client "Me" at position
        // 1 gives "1001 1 client PlayerSeat Me". A missing anchor or nickname object gives "-"
        // rather than a null dereference.
        engine::GameObject* nick =
            Part(seat, seat.IsClient() ? "Client/Nickname" : "Opponent/Nickname");
        return std::to_string(seat.GetId()) + " " + std::to_string(seat.GetPosition()) +
               (seat.IsClient() ? " client " : " other ") +
               (anchor != nullptr ? anchor->GameObject().Name() : std::string("-")) + " " +
               (nick != nullptr ? nick->GetComponent<engine::Text>()->GetText() : "-");
    }
};

TEST_F(PlayerDirectorTest, TheClientSitsFirstAtItsAnchorAndTheOthersByPosition) {
    ExpectErrors({"No Client player found in players data", "No Players found in game data",
                  "client player is null, cant update coins"});
    struct Case {
        const char* name;
        std::optional<std::string> frame;  // none: no "G1"; "": a record without users
        std::vector<std::string> seats;
        const char* line;  // the line logged instead of seats
    };
    // Opponent anchors are numbered by rank among the other players, not by position. With the
    // client at 1, user 2000 at position 0 takes "Opponent 0" and user 2001 at position 2 takes
    // "Opponent 1". A record that lacks user 1001 gives no seats at all, even though it lists two
    // players.
    const Case cases[] = {
        {"positions 2, 0, 1, the client at 1",
         Game({User(2001, 2, "Two", 1, 1), User(2000, 0, "Zero", 1, 1), User(1001, 1, "Me", 1, 1)}),
         {"1001 1 client PlayerSeat Me", "2000 0 other Opponent 0 Zero",
          "2001 2 other Opponent 1 Two"},
         nullptr},
        {"two players, the client at 1",
         TwoPlayers(),
         {"1001 1 client PlayerSeat Me", "2002 0 other Opponent 0 Opp"},
         nullptr},
        {"two players, the client at 0",
         Game({User(2002, 1, "Opp", 1, 1), User(1001, 0, "Me", 1, 1)}),
         {"1001 0 client PlayerSeat Me", "2002 1 other Opponent 0 Opp"},
         nullptr},
        {"no signed-in user",
         Game({User(2002, 1, "Opp", 1, 1), User(2003, 0, "Other", 1, 1)}),
         {},
         "No Client player found in players data"},
        {"no users", std::string(), {}, "No Players found in game data"},
        {"no record", std::nullopt, {}, "gamedataprovider or GameData is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch();
        EXPECT_EQ(director->GetNumberOfPlayers(), 0);
        EXPECT_EQ(director->GetClientPlayer(), nullptr);
        // Only a non-empty frame travels through the socket peer and the command. The empty string
        // puts a record with no users straight into the provider, and nullopt leaves the new
        // provider without a record, which is a different failure with its own log line.
        if (c.frame && !c.frame->empty())
            SendGame(*c.frame);
        else if (c.frame)
            provider->SetGameData(
                std::make_shared<StartGameCommandDTO>(777, UsersData{}, 0, 3, 20));
        const std::size_t before = c.line != nullptr ? CountLines(c.line) : 0;
        Finish(step->StartStep(provider.get()));
        StepFrames(2);
        std::vector<std::string> seats;
        for (Player* seat : Seats())
            seats.push_back(Describe(*seat));
        EXPECT_EQ(seats, c.seats);
        if (c.line != nullptr) {
            EXPECT_EQ(CountLines(c.line), before + 1);
        }
        EXPECT_EQ(director->GetNumberOfPlayers(), static_cast<int32_t>(c.seats.size()));
        // No case seats anyone at 7, so an unknown position has to give null, with or without
        // seats.
        EXPECT_EQ(director->GetPlayerByPosition(7), nullptr);
        // The checks below index the first seat, so a case without seats has to stop here.
        if (c.seats.empty())
            continue;
        Player* client = Seats()[0];
        EXPECT_EQ(director->GetClientPlayer(), client);
        EXPECT_EQ(director->GetPlayerByPosition(client->GetPosition()), client);
        // Each view stands at its anchor, at scale 1.
        for (Player* seat : Seats()) {
            const engine::Transform& view = seat->Presenter()->GameObject().Transform();
            EXPECT_EQ(view.Position(), AnchorOf(*seat)->Position());
            EXPECT_EQ(view.LocalScale(), engine::Vector3(1, 1, 1));
        }
        // The record's list is left in the seats' order.
        EXPECT_EQ(provider->GameData()->UsersData.Users.front().UserId, kUserId);
    }
}

TEST_F(PlayerDirectorTest, TheEndOfARoundResetsTheSeatsInTurnAndLeavesTheLastFocused) {
    // The gated presenter replaces the reset with a task that stays open until the test completes
    // it, which makes the state between two seats' resets observable.
    NewMatch(kGatedSeat);
    SendGame(TwoPlayers());
    Finish(step->StartStep(provider.get()));
    const std::vector<Player*> seats = Seats();
    ASSERT_EQ(seats.size(), 2u);
    // Reads the focus of the seats afresh at each call, client first, so {true, false} means that
    // only the client's view shows its own turn.
    auto focus = [&] {
        std::vector<bool> shown;
        for (Player* seat : seats)
            shown.push_back(seat->Presenter()->View->ShowsOwnTurn());
        return shown;
    };

    // The task is kept rather than finished here, because it cannot complete before both gates are
    // opened.
    engine::Task<void> reset = director->ResetPlayersEndRound();
    StepFrames(3);
    // A single gate means that the second seat's reset has not begun: the director waits for one
    // seat before it turns to the next.
    ASSERT_EQ(GatedPlayerPresenter::Gates().size(), 1u);
    EXPECT_EQ(focus(), (std::vector<bool>{true, false}));
    // Gates() is a vector that grows with each reset, so its elements are indexed anew each time;
    // a reference kept across a reset could dangle after a reallocation.
    GatedPlayerPresenter::Gates()[0].TrySetResult();
    StepFrames(3);
    ASSERT_EQ(GatedPlayerPresenter::Gates().size(), 2u);
    EXPECT_EQ(focus(), (std::vector<bool>{false, true}));
    EXPECT_FALSE(reset.Completed());
    GatedPlayerPresenter::Gates()[1].TrySetResult();
    Finish(reset);
    EXPECT_EQ(focus(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(
        seats[1]->Presenter()->View->_opponentPlayerAnimation->IsPlaying(PlayerView::MY_TURN_CLIP));
}

TEST_F(PlayerDirectorTest, TheCardOperationsAreTheGamesSeatsForEveryType) {
    NewMatch();
    SendGame(TwoPlayers());
    Finish(step->StartStep(provider.get()));
    Player& seat = *Seats().at(0);
    const Card card("5", "R");
    // EnablePlayableDeck takes a std::any, so it is tried with both an int and a Card to show that
    // the contained type makes no difference. The lambdas capture locals by reference and must run
    // before the test returns.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"ReceiveTableObject(Card)", [&] { seat.ReceiveTableObject(card); }},
        {"ReceiveTableObject(presenter)", [&] { seat.ReceiveTableObject(nullptr); }},
        {"the director's ReceiveTableObject", [&] { director->ReceiveTableObject(card, &seat); }},
        {"UseTableObject(Card)", [&] { seat.UseTableObject(card); }},
        {"UseTableObject()", [&] { seat.UseTableObject(); }},
        {"EnablePlayableDeck(int)", [&] { seat.EnablePlayableDeck(std::any(3)); }},
        {"EnablePlayableDeck(Card)", [&] { seat.EnablePlayableDeck(std::any(card)); }},
        {"DisablePlayableDeck", [&] { seat.DisablePlayableDeck(); }},
        {"RevealPlayerDeck", [&] { seat.RevealPlayerDeck(true, true, false); }},
        {"the director's RevealPlayerDeck", [&] { director->RevealPlayerDeck(true); }},
        {"IsLastObject", [&] { seat.IsLastObject(); }},
        {"GetObjectSortedPosition", [&] { seat.GetObjectSortedPosition(nullptr); }},
        {"GetPlayerHand", [&] { seat.GetPlayerHand(); }},
        {"the view's UpdateView(Card)",
         [&] { seat.Presenter()->UpdatePlayerView(std::any(card)); }},
        {"the view's UpdateView(string)",
         [&] { seat.Presenter()->View->UpdateView(std::any(std::string("R5"))); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        EXPECT_THROW(operation(), std::logic_error);
    }
    // What the base does supply.
    EXPECT_EQ(seat.GetAvatarId(), "Avatar_M_12");
    // Unlike the operations above, these queries answer null when there is nothing to return, so
    // callers can ask without catching.
    EXPECT_EQ(seat.GetDeckRect(), nullptr);
    EXPECT_EQ(seat.GetLastObject(), nullptr);
    EXPECT_EQ(seat.GetFirstOrderedObject(), nullptr);
    EXPECT_TRUE(seat.AnimateCardReveal().Completed());
    EXPECT_EQ(seat.GetPlayerPositionOnBoard(), seat.Presenter()->View->PlayerPosition());
    EXPECT_NO_THROW(seat.Presenter()->UpdatePlayerModel(std::any(card)));
    // A player that was never given a user still has an avatar id, the fallback checked below.
    auto& fresh = engine::GameObject::Create("Fresh")->AddComponent<Player>();
    EXPECT_EQ(fresh.GetAvatarId(), "Avatar_F_1");
}

TEST_F(PlayerDirectorTest, SeatsWithoutAPresenterLiveThroughTheRoundAndTheMatchsEnd) {
    ExpectErrors({"client player is null, cant update coins"});
    struct Case {
        const char* seat;
        const char* debugLine;
        // Whether GetClientPlayer finds the client. Both cases make two seats, but when the view
        // cannot be loaded neither of them is known as the client's.
        bool identified;
    };
    const Case cases[] = {
        {kSeatWithoutPresenter, "The seat view has no PlayerPresenter", true},
        {kSeatWithoutView, "Cant load player keyed asset", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        const std::size_t debugBefore = CountLines(c.debugLine);
        const std::size_t warnBefore = CountLines("has no player presenter");
        NewMatch(c.seat);
        SendGame(TwoPlayers());
        Finish(step->StartStep(provider.get()));
        ASSERT_EQ(Seats().size(), 2u);
        // Two seats are built from the same template, so the line appears once for each.
        EXPECT_EQ(CountLines(c.debugLine), debugBefore + 2);
        EXPECT_EQ(director->GetClientPlayer() != nullptr, c.identified);
        // The round and its end.
        director->ShowPlayersObject(true);
        director->TogglePlayerStats(true);
        director->SetFocusAnimationToPlayer(Seats()[1]);
        for (Player* seat : Seats()) {
            seat->PauseResumePlayerTimer(true);
            seat->SetCardsAvailableGestures(AvailableCardGesturesFlag::Click);
            seat->ResetObjectsDragAndUnderPointerDown();
            EXPECT_EQ(seat->GetPlayerPositionOnBoard(), nullptr);
        }
        // With no presenter to wait for, the reset still has to run to completion.
        Finish(director->ResetPlayersEndRound());
        // The match's clearing.
        step->DestroyImmediate({});
        StepFrames(2);
        EXPECT_EQ(director->GetNumberOfPlayers(), 0);
        EXPECT_EQ(director->GameObject().Transform().ChildCount(), 0);
        // One Warn line per seat, however often it was asked.
        EXPECT_EQ(CountLines("has no player presenter"), warnBefore + 2);
    }
}

}  // namespace
