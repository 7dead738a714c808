// The online road with the connection lost mid-match, in process against
// the loopback peers: the game server closes the socket during the client's
// turn, during the opponent's turn, during the change-colour card's choice
// and during the end game. The client shows the reconnect overlay, rejoins
// with "G8" when the socket is back, rebuilds the table from the answer and
// plays on to "G5" and back to the Lobby. And a match left during that
// choice leaves nothing that holds the next match of the process back.
#include "OfflineMatchFixture.h"

#include "gondel/rules/cards/GondelPlayCard.h"

namespace {

using namespace offline_match;

class ReconnectRoadTest : public OnlineMatchFixture {
protected:
    static engine::GameObject* ShownOverlay() {
        GameDirector* director = Director();
        engine::GameObject* overlay = director != nullptr ? director->ReconnectOverlay() : nullptr;
        return overlay != nullptr && overlay->ActiveInHierarchy() ? overlay : nullptr;
    }
    // The server closes the socket; the next `refused` connections are
    // refused, so that the client stays away for a while.
    void DropTheConnection(int refused = 0) {
        rejoinsBefore = tcp.Received("G8").size();
        if (refused > 0)
            tcp.RefuseNext(refused);
        tcp.CloseConnection();
    }
    // The overlay up while the client is away, then "G8" once the socket is
    // back and its answer applied: the overlay down, the client's turn again.
    void AwaitTheRejoin() {
        ASSERT_TRUE(PumpForGameTime([] { return ShownOverlay() != nullptr; }, 80s))
            << "the reconnect overlay while the server is away";
        ASSERT_TRUE(
            PumpForGameTime([&] { return tcp.Received("G8").size() > rejoinsBefore; }, 120s))
            << "the rejoin";
        const std::vector<std::string> rejoins = tcp.Received("G8");
        EXPECT_EQ(rejoins.back(), "G8{" + std::to_string(PlainCardMatchScript::kGameId) + "," +
                                      std::to_string(QO::M().User()->GetID()) + "," +
                                      QuarloRestClient::LoginToken().value_or("") + "}");
        ASSERT_TRUE(PumpForGameTime(
            [] {
                GameDirector* director = Director();
                return director != nullptr && !director->IsReconnecting() &&
                       ShownOverlay() == nullptr;
            },
            80s))
            << "the answer applied";
        ASSERT_TRUE(PumpForGameTime([&] { return ClientMayMove(); }, 80s))
            << "the client's turn again";
    }
    void AwaitTheFirstTurn() {
        ASSERT_TRUE(PumpForGameTime([&] { return ClientMayMove(); }, 120s))
            << "the client's first turn";
        StepFor(1s);
    }
    // The match with the change-colour card in the client's first hand,
    // thrown on the first turn: its colour choice is on screen.
    void ToTheColourChoice() {
        ASSERT_NO_FATAL_FAILURE(ToTheTable());
        ASSERT_NO_FATAL_FAILURE(AwaitTheFirstTurn());
        GondelPlayer* client = Client();
        ASSERT_NE(client, nullptr);
        BaseCardPresenter* colourCard = CardOf(*client, PlainCardGame::kColourCard);
        ASSERT_NE(colourCard, nullptr);
        Throw(*colourCard);
        ASSERT_TRUE(PumpForGameTime([] { return ColourButton("B") != nullptr; }, 40s))
            << "the colour choice";
    }
    // The rest of the match to "G5" and out of the end-game screen.
    void PlayOnToTheLobby() {
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
        ASSERT_TRUE(PumpForGameTime([&] { return gameEnds == 1 && matchEnds == 1; }, 80s));
        EXPECT_TRUE(script->Ended());
        ASSERT_NO_FATAL_FAILURE(LeaveTheEndGame());
        EXPECT_EQ(Logs().CountContaining("Reconnect overlay not shown"), 0u);
        EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
    }

    std::size_t rejoinsBefore = 0;
};

TEST_F(ReconnectRoadTest, ALossDuringTheClientsTurnRejoinsAndPlaysOn) {
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    ASSERT_NO_FATAL_FAILURE(AwaitTheFirstTurn());
    const std::vector<std::string> hand = script->Hand(PlainCardMatchScript::kClientSeat);
    // Two attempts refused: the player looks at the overlay meanwhile.
    DropTheConnection(2);
    ASSERT_TRUE(PumpForGameTime([] { return ShownOverlay() != nullptr; }, 80s));
    StepFor(300ms);
    Snapshot("reconnect-overlay.png");
    ASSERT_NO_FATAL_FAILURE(AwaitTheRejoin());
    // The seat was rebuilt with the hand the server holds.
    GondelPlayer* client = Client();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->GetAllCardsFromPlayer().size(), hand.size());
    ASSERT_NO_FATAL_FAILURE(PlayOnToTheLobby());
}

TEST_F(ReconnectRoadTest, ALossDuringTheOpponentsTurnRejoinsAndPlaysOn) {
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    ASSERT_NO_FATAL_FAILURE(AwaitTheFirstTurn());
    // Once the opponent's turn has begun on the table.
    bool dropped = false;
    hooks.push_back(
        StartTurnCommand::StartTurnReceivedFromServer().AddScoped([&](std::shared_ptr<DTO> dto) {
            auto turn = std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(dto);
            if (!dropped && turn != nullptr &&
                turn->CurrentPlayingPosition == PlainCardMatchScript::kOpponentSeat) {
                dropped = true;
                DropTheConnection();
            }
        }));
    GondelPlayer* client = Client();
    ASSERT_NE(client, nullptr);
    BaseCardPresenter* card = CardOf(*client, TurnRecord()->PlayableCards.Cards.front().ToString());
    ASSERT_NE(card, nullptr);
    Throw(*card);
    ASSERT_TRUE(PumpForGameTime([&] { return dropped; }, 40s)) << "the opponent's turn";
    ASSERT_NO_FATAL_FAILURE(AwaitTheRejoin());
    ASSERT_NO_FATAL_FAILURE(PlayOnToTheLobby());
}

TEST_F(ReconnectRoadTest, ALossDuringTheColourChoiceRejoinsWithTheCardInHandAndPlaysOn) {
    beforeTheMatch = [](PlainCardMatchScript& match) { match.GiveClientColourCard(); };
    ASSERT_NO_FATAL_FAILURE(ToTheColourChoice());
    ASSERT_TRUE(GondelPlayCard::IsCardsAnimating);
    DropTheConnection();
    ASSERT_NO_FATAL_FAILURE(AwaitTheRejoin());
    // Nothing was played: the card is in the rebuilt hand again, the
    // choice is gone and the turn is not held back.
    EXPECT_TRUE(tcp.Received("S1").empty());
    GondelPlayer* client = Client();
    ASSERT_NE(client, nullptr);
    EXPECT_NE(CardOf(*client, PlainCardGame::kColourCard), nullptr);
    EXPECT_EQ(ColourButton("B"), nullptr);
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
    ASSERT_NO_FATAL_FAILURE(PlayOnToTheLobby());
}

// After "G5" there is nothing to rejoin: no overlay lies over the end-game
// screen, whose way out stays open.
TEST_F(ReconnectRoadTest, ALossDuringTheEndGameLeavesTheScreenToTheLobby) {
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    hooks.push_back(EndGameCommand::EndGameReceivedFromServer().AddScoped(
        [this](std::shared_ptr<DTO>) { DropTheConnection(); }));
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    ASSERT_TRUE(PumpForGameTime([&] { return gameEnds == 1 && matchEnds == 1; }, 80s));
    // The socket comes back meanwhile; the match is over.
    StepFor(5s);
    EXPECT_EQ(ShownOverlay(), nullptr);
    ASSERT_NO_FATAL_FAILURE(LeaveTheEndGame());
    EXPECT_EQ(tcp.Received("G8").size(), 0u);
    EXPECT_FALSE(GondelPlayCard::IsCardsAnimating);
}

// The socket lost as the last round ends: "G5" was on its way and is gone
// with the connection; the server answers the rejoin with the match over,
// and the client goes to the Lobby instead of waiting on the overlay.
TEST_F(ReconnectRoadTest, ALossAtTheLastRoundsEndMeetsTheMatchOverAndGoesToTheLobby) {
    // A refused answer is a message that is not applied.
    ExpectErrors(
        {"Corrupt command Arrived, check previous logs for more info [Message: code=G8, "
         "params=2,777]"});
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    bool dropped = false;
    hooks.push_back(
        EndRoundCommand::EndRoundReceivedFromServer().AddScoped([&](std::shared_ptr<DTO>) {
            if (!dropped && script->Ended()) {
                dropped = true;
                DropTheConnection();
            }
        }));
    stopPlaying = [&] { return dropped; };
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    ASSERT_TRUE(PumpForGameTime([&] { return tcp.Received("G8").size() > rejoinsBefore; }, 120s))
        << "the rejoin";
    ASSERT_TRUE(PumpForGameTime([] { return Loaded("Lobby") && !Loaded("GameScene"); }, 120s));
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(Logs().CountContaining("Reconnect answer did not come"), 0u);
}

// A rejoin that no answer follows: after a bounded wait the Lobby, never an
// overlay that stays for ever.
TEST_F(ReconnectRoadTest, ARejoinThatNoAnswerFollowsGoesToTheLobby) {
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    ASSERT_NO_FATAL_FAILURE(AwaitTheFirstTurn());
    ExpectErrors({"Reconnect answer did not come within 30 s: going back to lobby"});
    tcp.OnCode("G8", [](const std::string&) { return std::vector<std::string>{}; });
    DropTheConnection();
    ASSERT_TRUE(PumpForGameTime([] { return ShownOverlay() != nullptr; }, 80s));
    ASSERT_TRUE(PumpForGameTime([&] { return tcp.Received("G8").size() > rejoinsBefore; }, 120s))
        << "the rejoin";
    // Not before the wait is out.
    StepFor(20s);
    EXPECT_TRUE(Loaded("GameScene"));
    ASSERT_TRUE(PumpForGameTime([] { return Loaded("Lobby") && !Loaded("GameScene"); }, 120s));
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(Logs().CountContaining("Reconnect answer did not come within 30 s"), 1u);
    EXPECT_EQ(tcp.Received("G8").size(), rejoinsBefore + 1);
}

TEST_F(ReconnectRoadTest, AMatchLeftDuringTheColourChoiceHoldsNoTurnOfTheNextMatch) {
    beforeTheMatch = [this](PlainCardMatchScript& match) {
        match.GiveClientColourCard();
        match.InstallQuit(tcp);
    };
    ASSERT_NO_FATAL_FAILURE(ToTheColourChoice());
    ASSERT_NO_FATAL_FAILURE(Resign());
    ASSERT_EQ(tcp.Received("G7").size(), 1u);
    // The server ends the match it was left: its end-game screen, then
    // the Lobby.
    ASSERT_TRUE(PumpForGameTime([&] { return gameEnds == 1 && matchEnds == 1; }, 80s));
    ASSERT_NO_FATAL_FAILURE(LeaveTheEndGame());

    // The second match of the process plays to its end.
    beforeTheMatch = [this](PlainCardMatchScript& match) { match.InstallQuit(tcp); };
    ASSERT_NO_FATAL_FAILURE(PlayAMatch());
    ASSERT_NO_FATAL_FAILURE(AwaitTheFirstTurn());
    ASSERT_NO_FATAL_FAILURE(PlayOnToTheLobby());
    EXPECT_GE(script->PhaseStarts().size(), 1u);
}

}  // namespace
