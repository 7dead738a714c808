// The Gondel turn on the test table against the loopback peer: each "G3"
// the peer sends is read by the Gondel command and started as the round
// starts it; what the turn does is seen on the seats, the draw pile, the
// requests the peer receives, the Game queue's releases, the bug reports
// on the HTTP peer and the analytics events.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "GondelTurnFixture.h"
#include "cardgame/records/PlayerStatusCommandDTO.h"
#include "gondel/rules/cards/ConsumeCard.h"

namespace {

using namespace std::chrono_literals;

// Deals both hands before each test and sets mark after the deal, so the log counts of a test
// leave out the lines of its setup.
class GondelTurnTest : public GondelTurnFixture {
protected:
    void SetUp() override {
        GondelTurnFixture::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so without this check the
        // deal would go on with a half-built table.
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(DealHands());
        mark = Logs().Lines().size();
    }
    // The peer sends the turn; the frames of its handling are stepped.
    void StartTurn(const FakeTurnMessages::StartTurn& message) {
        SendGame(FakeTurnMessages::Frame(message));
        StepFrames(3);
    }
    std::size_t Releases(const std::string& reason) {
        return LinesSince(mark, "releasing queue: Game by: " + reason);
    }

    std::size_t mark = 0;
};

TEST_F(GondelTurnTest, TheClientDrawsByItselfOnlyWhenNothingElseCanBePlayed) {
    struct Case {
        const char* name;
        const char* playable;
        bool boosterPlayable;
        const char* instantBoosters;
        bool draws;
    };
    const Case cases[] = {
        {"nothing to play", "", false, "", true},
        {"a playable booster", "", true, "", false},
        {"an instant booster", "", false, "LD4", false},
        {"a playable card", "R5|B7", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        turn->DestroyTurn();
        // Requests from earlier rows stay in the peer's list, so each row counts from here: the
        // first goes from 0 to 1, and the other three must leave it at 1.
        const std::size_t draws = socketPeer.Received("S3").size();
        mark = Logs().Lines().size();
        FakeTurnMessages::StartTurn message = ClientTurn(c.playable);
        message.boosterPlayable = c.boosterPlayable;
        message.instantBoosterFlags = c.instantBoosters;
        StartTurn(message);
        FlushClient();
        EXPECT_EQ(socketPeer.Received("S3").size(), draws + (c.draws ? 1 : 0));
        // The draw's answer can run only once the queue is free again.
        EXPECT_EQ(Releases("EvaluateTurn"), c.draws ? 1u : 0u);
        // Expected for the two booster rows alone, which have no playable card and yet do not
        // draw.
        EXPECT_EQ(LinesSince(mark, "Triggering") > 0, c.playable[0] == '\0' && !c.draws);
        EXPECT_EQ(CardIndicatorRequested(), !c.draws);
        // An indicator left counting could satisfy the next row's check without its turn having
        // asked for one.
        texts->CloseAllSupportTextNotifications();
    }
}

TEST_F(GondelTurnTest, ATurnWaitsForThePlayedCardAndTheFloatingDeckEvenWithNothingOwed) {
    // Both flags are static and outlive the turn, so the test has to set each back to false before
    // it ends.
    GondelPlayCard::IsCardsAnimating = true;
    ConsumeCard::IsAnimating() = true;
    StartTurn(ClientTurn("R5"));
    StepFor(1s);
    EXPECT_EQ(LinesSince(mark, "Turn #1 has started"), 0u);
    GondelPlayCard::IsCardsAnimating = false;
    // A draw owed of 0 still goes to the floating deck, which waits for its
    // running move; one that never ends is given up and the turn goes on.
    StepFor(2s);
    EXPECT_EQ(LinesSince(mark, "Turn #1 has started"), 0u);
    ExpectErrors({"Unobserved"});
    StepFor(4s);
    // Reset only after the wait: the start seen below comes from giving up, not from the move
    // ending. The turn was still held 2 s after the card came to rest and must run by 6 s, so the
    // limit lies between.
    ConsumeCard::IsAnimating() = false;
    EXPECT_EQ(LinesSince(mark, "Floating deck not updated, turn goes on"), 1u);
    EXPECT_EQ(LinesSince(mark, "Turn #1 has started"), 1u);
    EXPECT_TRUE(CardIndicatorRequested()) << "the client can play its turn";
}

TEST_F(GondelTurnTest, TheTurnTimerCountsFromTheServersStartWithinTheTurnTime) {
    struct Case {
        const char* name;
        std::chrono::milliseconds ago;
        float shown;
    };
    // The turn time is 20 s. A start 3 s ago leaves 20 - 3 = 17; one 30 s ago would leave -10 and
    // is held at 0; one 30 s ahead would give 50 and is held at 20.
    const Case cases[] = {
        {"3 s after the server's start", 3000ms, 17},
        {"the device's clock 30 s ahead", 30000ms, 0},
        {"the device's clock 30 s behind", -30000ms, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        turn->DestroyTurn();
        StartTurn(ClientTurn("R5", c.ago));
        // A timer of 0 s may already be gone.
        EXPECT_NEAR(std::max(TurnTimerLeft(Client()), 0.0f), c.shown, 0.2f);
    }
}

// Keyed by seat 1, the position ClientTurn gives the client. Both tests below use it, so the 2
// cards owed are what separates a draw from an end of turn.
constexpr const char* kClientFrozenOut = R"({"fPd":{"1":{"ifo":true,"fotl":1}}})";

TEST_F(GondelTurnTest, AFrozenOutClientOwingCardsIsNotEndedButDrawsThem) {
    FakeTurnMessages::StartTurn owing = ClientTurn("");
    owing.accumulatedDraw = 2;
    owing.freezeBlock = kClientFrozenOut;
    StartTurn(owing);
    ASSERT_TRUE(PumpUntil([&] { return socketPeer.Received("S3").size() == 1; }, 10s));
    // An end of turn goes out 0.5 s after the freeze state, as the next test shows, so 1 s without
    // an "S4" is long enough to rule one out.
    StepFor(1s);
    FlushClient();
    EXPECT_TRUE(socketPeer.Received("S4").empty());
}

TEST_F(GondelTurnTest,
       AFrozenOutClientEndsItsTurnAndTheQueueIsReleasedAfterSendingAndAfterTheAnswer) {
    FakeTurnMessages::StartTurn frozen = ClientTurn("");
    frozen.freezeBlock = kClientFrozenOut;
    StartTurn(frozen);
    ASSERT_TRUE(StepUntil([&] { return LinesSince(mark, "Turn #1 has started") == 1; }, 5s));
    const std::size_t freezeShown = Logs().Lines().size();
    StepFor(400ms);
    FlushClient();
    EXPECT_TRUE(socketPeer.Received("S4").empty()) << "sent 0.5 s after the freeze state";
    ASSERT_TRUE(PumpUntil([&] { return socketPeer.Received("S4").size() == 1; }, 5s));
    EXPECT_EQ(LinesSince(freezeShown, "releasing queue: Game by: SendEndTurnCommand"), 1u);
    const std::size_t sentAt = Logs().Lines().size();
    SendGame(script.EndTurnAnswer());
    // The release must be absent 0.4 s after the answer and present at 0.6 s, which pins both that
    // there is a delay and its length to within 0.2 s.
    StepFor(400ms);
    EXPECT_EQ(LinesSince(sentAt, "ReleaseQueueAfterClientFreezeEndTurn"), 0u);
    StepFor(200ms);
    EXPECT_EQ(LinesSince(sentAt, "releasing queue: Game by: ReleaseQueueAfterClientFreezeEndTurn"),
              1u);
    EXPECT_TRUE(socketPeer.Received("S3").empty()) << "no draw for the frozen-out turn";
    EXPECT_EQ(Releases("EvaluateTurn"), 0u);
}

TEST_F(GondelTurnTest, TurnTimeExpiredFromTheServerIsReportedButNotWhenAReconnectReplaysIt) {
    StartTurn(ClientTurn("R5"));
    Deliver("G6{777,1,4}");
    StepFrames(2);
    ASSERT_TRUE(PumpUntil([&] { return Reports() == 1; }, 10s));
    EXPECT_EQ(Sent("Game:GlobalTime"), 1u);

    // Handed straight to the turn with the reconnect flag set. The analytics event is sent a
    // second time, while the count of bug reports stays at 1, so of these two the flag holds back
    // the report alone.
    auto replayed =
        std::make_shared<PlayerStatusCommandDTO>(777, 1, PlayerStatusState::TurnTimeExpired);
    replayed->IsFromReconnect = true;
    turn->PlayerStatusReceived(replayed);
    StepFrames(5);
    EXPECT_EQ(Sent("Game:GlobalTime"), 2u);
    EXPECT_EQ(Reports(), 1u);
}

TEST_F(GondelTurnTest, AReconnectDuringATurnRebuildsItOnceWithTheServersTimeLeft) {
    StartTurn(ClientTurn("R5|B7"));
    ASSERT_EQ(Releases("EvaluateTurn"), 0u);
    mark = Logs().Lines().size();
    FakeTurnMessages::Reconnect answer;
    answer.position = 1;
    answer.currentPlayingPosition = 1;
    answer.currentPlayingTime = 12;
    answer.hand = "R5|B7|G2|Y4|B1|R9|G6";
    answer.playableCards = "R5|B7";
    answer.handSizes = {7, 7};
    std::shared_ptr<DTO> record;
    // Declared after record, which the lambda writes by reference, so it ends first. The fixture
    // does not pass "G8" records on to the turn; the test does it below.
    engine::ScopedSubscription reconnects = ReconnectCommand::OnCommandReceived().AddScoped(
        [&](std::shared_ptr<DTO> dto) { record = std::move(dto); });
    Deliver(FakeTurnMessages::Frame(answer));
    ASSERT_NE(record, nullptr);
    turn->SetIsReconnecting(true);
    engine::Task<void> rebuilt =
        turn->Reconnect(std::dynamic_pointer_cast<ReconnectCommandDTO>(record));
    ASSERT_TRUE(StepUntil([&] { return rebuilt.Completed(); }, 3s));
    turn->SetIsReconnecting(false);
    StepFrames(3);
    // 20 s in total with 12 left means 8 s are gone; taking those off a second time would leave 4.
    EXPECT_NEAR(TurnTimerLeft(Client()), 12, 0.2f) << "the server's time left, once";
    EXPECT_EQ(TurnTimerTotal(Client()), 20);
    // The client plays; the play's end releases the queue once.
    script.SetPlayAnswer(0, "");
    ReleaseAt(*CardOf(Client(), "R5"), 0.6f);
    ASSERT_TRUE(PumpUntil([&] { return socketPeer.Received("S1").size() == 1; }, 5s));
    ASSERT_TRUE(PumpUntil([&] { return Releases("EvaluateTurn") >= 1; }, 10s));
    // A second release, for example one from the turn before the reconnect, would come after the
    // first, so the count is taken again later.
    StepFor(2s);
    EXPECT_EQ(Releases("EvaluateTurn"), 1u);

    turn->DestroyTurn();
    StartTurn(ClientTurn("R5"));
    EXPECT_NEAR(TurnTimerLeft(Client()), 20, 0.5f) << "the next turn counts again";
}

TEST_F(GondelTurnTest, BadTurnRecordsAndStatesAreLoggedAndDoNothingMore) {
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* error;
        // The status arrives in a running client's turn, whose play is open.
        bool inTurn;
    };
    const std::vector<Case> cases = {
        {"a seat that does not exist",
         [this] {
             FakeTurnMessages::StartTurn message = ClientTurn("R5");
             message.currentPlayingPosition = 5;
             StartTurn(message);
         },
         "Match message G3 refused, nothing of it applied: playing seat 5 names no seat", false},
        {"a turn record of another type",
         [this] {
             // Given to the turn directly, in the base type instead of the Gondel one. The task is
             // kept in started like those of the fixture, so it outlives this lambda.
             started.push_back(
                 turn->StartTurn(std::make_shared<StartTurnCommandDTO>(777, 1, 1, NowMs())));
             StepFrames(3);
         },
         "Turn received incorrect dto", false},
        {"a player status of an unknown state",
         [this] {
             StartTurn(ClientTurn("R5"));
             Deliver("G6{777,1,9}");
             StepFrames(3);
         },
         "Player status with unknown state 9", true},
    };
    ExpectErrors({"Match message G3 refused", "Turn received incorrect dto",
                  "Player status with unknown state"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        turn->DestroyTurn();
        mark = Logs().Lines().size();
        c.send();
        FlushClient();
        EXPECT_EQ(LinesSince(mark, c.error), 1u);
        EXPECT_TRUE(socketPeer.Received("S3").empty());
        // The first two rows never get a turn going; the third starts a good one first, and the
        // bad status must leave it running.
        EXPECT_EQ(Turn::IsPlaying(), c.inTurn);
        EXPECT_EQ(Reports(), 0u);
        EXPECT_EQ(Sent("Game:GlobalTime"), 0u);
    }
}

}  // namespace
