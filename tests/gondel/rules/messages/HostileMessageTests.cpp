// Match messages that a faulty or hostile server could send, through the
// real framing (a loopback peer, the socket connector, the command manager
// and the Gondel commands): a list beyond what the table holds, a count that
// would drive a loop for ever, a seat that is not there, a card the deck does
// not know, a message out of its place in the match. Each is refused whole
// with one Error line naming it (no record reaches the table), the match is
// asked for again at most once per message code and round, the frame loop
// goes on, and the match's next right messages are applied as before.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GONDEL_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GONDEL_TEST_ASAN 1
#endif
#ifdef GONDEL_TEST_ASAN
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

#include "cardgame/messages/BasicCommand.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/messages/InGameBoosterStatusCommand.h"
#include "cardgame/messages/MatchMessageFixture.h"
#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/messages/StartGameCommand.h"
#include "cardgame/messages/StartRoundCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "engine/core/Time.h"
#include "gondel/rules/messages/EndRoundCommandGondelExtension.h"
#include "gondel/rules/messages/GondelDrawCardCommand.h"
#include "gondel/rules/messages/GondelEndTurnCommand.h"
#include "gondel/rules/messages/GondelPlayCardCommand.h"
#include "gondel/rules/messages/GondelStartPhaseCommand.h"
#include "gondel/rules/messages/ReconnectCommandGondelExtension.h"
#include "gondel/rules/messages/StartGameCommandGondelExtension.h"
#include "gondel/rules/messages/StartRoundCommandGondelExtension.h"
#include "gondel/rules/messages/StartTurnCommandGondelExtension.h"
#include "support/fake_server/FakeTurnMessages.h"

namespace {

using M = FakeTurnMessages;
using namespace std::chrono_literals;

std::size_t HeapInUse() {
#ifdef GONDEL_TEST_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// The client's first turn of game 777: "G1", "G2" and the client's (seat 1)
// "G3", each applied and its Game lock released as the table would.
class HostileMessageTest : public MatchMessageFixture {
protected:
    void SetUp() override {
        MatchMessageFixture::SetUp();
        if (HasFatalFailure())
            return;
        Register<StartGameCommandGondelExtension>("G1");
        Register<StartRoundCommandGondelExtension>("G2");
        Register<StartTurnCommandGondelExtension>("G3");
        Register<GondelPlayCardCommand>("S1");
        Register<GondelStartPhaseCommand>("S2");
        Register<GondelDrawCardCommand>("S3");
        Register<GondelEndTurnCommand>("S4");
        Register<EndRoundCommandGondelExtension>("G4");
        Register<EndGameCommand>("G5");
        Register<ReconnectCommandGondelExtension>("G8");
        Register<InGameBoosterStatusCommand>("B4");
        asks = BasicCommand::OnBadCommandReconnectRequest().AddScoped([this] { ++asked; });
        ExpectErrors({"refused, nothing of it applied"});
        for (DTOEvent* event :
             {&StartGameCommand::StartGameReceivedFromServer(),
              &StartRoundCommand::OnCommandReceived(),
              &StartTurnCommand::StartTurnReceivedFromServer(),
              &EndRoundCommand::EndRoundReceivedFromServer(),
              &EndGameCommand::EndGameReceivedFromServer(), &ReconnectCommand::OnCommandReceived(),
              &PlayCardCommand::OnPlayCardCommandReturned(),
              &GondelStartPhaseCommand::StartPhaseReceivedFromServer(),
              &GondelDrawCardCommand::DrawCardReceivedFromServer(),
              &GondelEndTurnCommand::GondelEndTurnReceivedFromServer(),
              &InGameBoosterStatusCommand::OnCommandReceived()})
            recorders.push_back(Record(*event));
        M::StartTurn turn;
        turn.currentPlayingPosition = 1;
        ASSERT_NO_FATAL_FAILURE(Apply(M::Frame(M::StartGame{})));
        ASSERT_NO_FATAL_FAILURE(Apply(M::Frame(M::StartRound{})));
        ASSERT_NO_FATAL_FAILURE(Apply(M::Frame(turn)));
    }

    std::size_t Records() const {
        std::size_t n = 0;
        for (const auto& recorder : recorders)
            n += recorder->records.size();
        return n;
    }
    std::size_t Refusals() { return CountLines("refused, nothing of it applied"); }
    std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const auto& line : Logs().Lines())
            if (line.type == engine::LogType::Error)
                errors.push_back(line.message);
        return errors;
    }

    // frame is applied: one record more, no refusal. Its Game lock is
    // released as the table would.
    void Apply(const std::string& frame) {
        SCOPED_TRACE(frame.substr(0, 120));
        const std::size_t records = Records();
        const std::size_t refusals = Refusals();
        ASSERT_NO_FATAL_FAILURE(Deliver(frame));
        ReleaseGameQueue();
        EXPECT_EQ(Records(), records + 1) << "the message was not applied";
        EXPECT_EQ(Refusals(), refusals);
    }
    // frame is refused: no record, one Error line naming its code and
    // containing reason, and the frame loop goes on.
    void Refuse(const std::string& frame, const std::string& reason) {
        SCOPED_TRACE(frame.substr(0, 120));
        const std::size_t records = Records();
        const std::size_t errors = Errors().size();
        const int64_t frames = engine::Time::FrameCount();
        ASSERT_NO_FATAL_FAILURE(Deliver(frame));
        EXPECT_EQ(Records(), records) << "a refused message reached the table";
        const std::vector<std::string> all = Errors();
        ASSERT_EQ(all.size(), errors + 1) << "one Error line per refused message";
        EXPECT_NE(all.back().find("Match message " + frame.substr(0, 2) + " refused"),
                  std::string::npos)
            << all.back();
        EXPECT_NE(all.back().find(reason), std::string::npos) << all.back();
        // The loop still runs: a frame after the message is handled comes.
        const int64_t handled = engine::Time::FrameCount();
        Step();
        EXPECT_EQ(engine::Time::FrameCount(), handled + 1);
        EXPECT_GT(handled, frames);
        ReleaseGameQueue();
    }

    int asked = 0;
    engine::ScopedSubscription asks;
    std::vector<std::unique_ptr<Recorder>> recorders;
};

std::string Turn(int32_t seat, const std::string& playable = "R5",
                 std::vector<int32_t> sizes = {7, 7}) {
    M::StartTurn turn;
    turn.turnNumber = 2;
    turn.currentPlayingPosition = seat;
    turn.playableCards = playable;
    turn.handSizes = std::move(sizes);
    return M::Frame(turn);
}

std::string Draw(int32_t count, const std::string& cards = "Y3") {
    M::DrawCard draw;
    draw.position = 1;
    draw.numberOfCardsDrawn = count;
    draw.hand = cards;
    return M::Frame(draw);
}

// "G5" of game 777 won by seat winner, with a payout of coins.
std::string EndOfGame(int32_t winner) {
    return "G5{777,N,{" + std::to_string(winner) +
           "},{[(\"gTe\": \"C\"~ \"id\": 0~ \"quy\": 100)],[]},{5,9}}";
}

// A users composite of count players at seats 0, 1, ...
std::string Players(int32_t count) {
    std::string text = "{";
    for (int32_t seat = 0; seat < count; ++seat)
        text += std::string(seat == 0 ? "" : ",") + "{" + std::to_string(1001 + seat) + "," +
                std::to_string(seat) + ",1,(\"gEr\": \"M\"~ \"id\": 12),P" + std::to_string(seat) +
                ",5000,10,12,55,40}";
    return text + "}";
}

std::string Cards(int32_t count) {
    std::string text;
    for (int32_t i = 0; i < count; ++i)
        text += (i == 0 ? "" : "|") + std::string(1, "YBRG"[i % 4]) + std::to_string(1 + i % 9);
    return text;
}

TEST_F(HostileMessageTest, ImpossibleMessagesAreRefusedOnceEachAndTheMatchGoesOn) {
    M::StartRound secondRound;
    M::PlayCard unknownCard;
    unknownCard.position = 0;
    unknownCard.playedCards = "R77";
    const std::string endGameSeatNine = EndOfGame(9);
    std::string tooManyBoosters = "B4{777,1,{";
    for (int i = 1; i <= MatchMessageGuard::MaxBoosters + 1; ++i)
        tooManyBoosters += (i > 1 ? ",{P" : "{P") + std::to_string(i) + ",2,0,10,0,{}}";
    tooManyBoosters += "}}";
    M::StartPhase phaseZero;
    phaseZero.phaseNumber = 0;
    M::EndTurn otherGame;
    otherGame.gameId = 778;
    M::EndTurn seatFive;
    seatFive.position = 5;
    struct Case {
        const char* name;
        std::string frame;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a turn for seat 7", Turn(7), "playing seat 7 names no seat"},
        {"a turn for seat -1", Turn(-1), "playing seat -1 names no seat"},
        {"playable cards that are not cards", Turn(1, "Z99|Q0|R77"), "\"Z99\""},
        {"hand sizes past the deck and below none", Turn(1, "R5", {100000, -5}),
         "hand size 100000"},
        {"a second round start in the round", M::Frame(secondRound), "a round is running"},
        {"the end of the game naming seat 9", endGameSeatNine, "winner 9 names no seat"},
        {"the opponent's play of an unknown card", M::Frame(unknownCard), "\"R77\""},
        {"a phase 0", M::Frame(phaseZero), "phase 0 is outside"},
        {"an end of turn of another game", M::Frame(otherGame), "game 778"},
        {"an end of turn for seat 5", M::Frame(seatFive), "seat 5 names no seat"},
        {"more boosters than any bar lists", tooManyBoosters, "number of boosters 17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Refuse(c.frame, c.reason));
    }
    // One ask for the match per code in the round: "G3" and "S4" were
    // refused twice or more and asked once.
    EXPECT_EQ(asked, 7);

    // The match's right messages are applied after all that.
    ASSERT_NO_FATAL_FAILURE(Apply(Turn(0)));
    ASSERT_NO_FATAL_FAILURE(Apply(M::Frame(M::PlayCard{})));
    ASSERT_NO_FATAL_FAILURE(Apply(Draw(2, "Y3|LD4")));
    M::EndRound endOne;
    ASSERT_NO_FATAL_FAILURE(Apply(M::Frame(endOne)));
    M::StartRound roundTwo;
    roundTwo.roundNumber = 2;
    ASSERT_NO_FATAL_FAILURE(Apply(M::Frame(roundTwo)));
    // A new round may ask again.
    ASSERT_NO_FATAL_FAILURE(Refuse(Turn(7), "playing seat 7"));
    EXPECT_EQ(asked, 8);
    ASSERT_NO_FATAL_FAILURE(Apply(EndOfGame(1)));
    ASSERT_NO_FATAL_FAILURE(Refuse(M::Frame(roundTwo), "the game has ended"));
    ASSERT_NO_FATAL_FAILURE(Refuse(EndOfGame(1), "ended already"));
}

TEST_F(HostileMessageTest, ListsBeyondTheTableAreRefusedWithoutTakingMemory) {
    M::StartRound huge;
    huge.hand = Cards(16000);
    const std::string bigRound = M::Frame(huge);
    ASSERT_GT(bigRound.size(), 47000u);
    ASSERT_LT(bigRound.size(), 65000u) << "one frame";
    // A round is running: end it first, so that only the hand is wrong.
    ASSERT_NO_FATAL_FAILURE(Apply(M::Frame(M::EndRound{})));

    const std::size_t heapBefore = HeapInUse();
    ASSERT_NO_FATAL_FAILURE(Refuse(bigRound, "hand holds more than 108 cards"));
    EXPECT_LT(HeapInUse(), heapBefore + 4 * 1024 * 1024) << "memory stays bounded";

    M::StartRound full;
    full.hand = Cards(MatchMessageGuard::MaxCards);
    ASSERT_NO_FATAL_FAILURE(Apply(M::Frame(full))) << "a hand of the whole deck";

    M::PlayCard manyPlayed;
    manyPlayed.playedCards = Cards(MatchMessageGuard::MaxCards + 1);
    M::StartPhase manyNew;
    manyNew.newHand = Cards(500);
    M::Reconnect manyInHand;
    manyInHand.hand = Cards(2000);
    struct Case {
        const char* name;
        std::string frame;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"played cards", M::Frame(manyPlayed), "played cards holds more than 108"},
        {"a phase's new hand", M::Frame(manyNew), "new hand holds more than 108"},
        {"the rejoined hand", M::Frame(manyInHand), "hand holds more than 108"},
        {"playable cards", Turn(1, Cards(300)), "playable cards holds more than 108"},
        {"hand sizes of more seats than the table", Turn(1, "R5", {7, 7, 7, 7, 7}),
         "number of hand sizes 5"},
        {"players beyond the table", M::Frame(M::StartGame{777, Players(5)}),
         "number of players 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Refuse(c.frame, c.reason));
    }
}

TEST_F(HostileMessageTest, DrawCountsBeyondTheDeckAreRefused) {
    struct Case {
        int32_t count;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {0, "number of cards drawn 0 is outside 1..108"},
        {1000000, "number of cards drawn 1000000 is outside"},
        {2147483647, "number of cards drawn 2147483647 is outside"},
        {-3, "number of cards drawn -3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ASSERT_NO_FATAL_FAILURE(Refuse(Draw(c.count), c.reason));
    }
    ASSERT_NO_FATAL_FAILURE(Apply(Draw(MatchMessageGuard::MaxCards)));
    ASSERT_NO_FATAL_FAILURE(Apply(Draw(1)));
}

TEST_F(HostileMessageTest, ARefusedMessageAfterTheAskOnlyReleasesItsLock) {
    ASSERT_NO_FATAL_FAILURE(Deliver(Turn(7)));
    EXPECT_EQ(asked, 1);
    // The first refusal waits for the rejoin's answer, which clears the
    // queue: a right turn waits behind it.
    ASSERT_NO_FATAL_FAILURE(Deliver(Turn(0)));
    const std::size_t records = Records();
    ReleaseGameQueue();
    EXPECT_EQ(Records(), records + 1) << "the waiting turn ran at the release";
    ReleaseGameQueue();
    // A second refusal of "G3" in the round asks nothing and lets the next
    // message run at once.
    ASSERT_NO_FATAL_FAILURE(Deliver(Turn(-1)));
    ASSERT_NO_FATAL_FAILURE(Deliver(Turn(0)));
    EXPECT_EQ(Records(), records + 2);
    EXPECT_EQ(asked, 1);
}

TEST(MatchMessageGuardTest, TheCardGrammarKnowsTheDeck) {
    for (const char* card : {"R5", "Y1", "G9", "B7", "LD4", "LC", "LDAC", "SDCS", "FMCS", "RFR",
                             "BKP", "LP1", "YD2C", "GTCS", "RDA", "LK"})
        EXPECT_TRUE(MatchMessageGuard::IsKnownCard(card)) << card;
    for (const char* card : {"", "R", "Z9", "Q0", "R77", "R0", "r5", "R5 ", "LDX", "5R"})
        EXPECT_FALSE(MatchMessageGuard::IsKnownCard(card)) << card;
}

}  // namespace
