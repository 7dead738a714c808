// The online road with a hostile or faulty server: at the client's first
// turn the peer sends messages that no table can take (a turn for a seat
// that is not there, playable cards that are not cards, impossible hand
// sizes, a second round start in the round, the end of the game naming seat
// 9, the opponent playing an unknown card, draws of 0, 10^6 and 2^31-1
// cards, a round start of 16,000 cards). Each is refused with one Error
// line, the frame loop goes on, the client asks for the match again ("G8")
// once per message code, and the match then plays on to "G5".
#include "OnlineMatchFixture.h"

#include "engine/core/Time.h"
#include "support/fake_server/FakeTurnMessages.h"

namespace {

using namespace online_match;
using M = FakeTurnMessages;

class HostileMatchRoadTest : public OnlineMatchRoadFixture {
protected:
    void SetUp() override {
        OnlineMatchRoadFixture::SetUp();
        if (HasFatalFailure())
            return;
        ExpectErrors({"refused, nothing of it applied"});
    }

    std::size_t ErrorLines() {
        std::size_t n = 0;
        for (const auto& line : Logs().Lines())
            n += line.type == engine::LogType::Error ? 1 : 0;
        return n;
    }

    // Sends frame during the client's turn: one Error line names it, the
    // next frames come, and when it is the first refusal of its code the
    // client asks for the match again and has its turn back from the answer.
    void SendHostile(const std::string& frame, bool asksAgain) {
        SCOPED_TRACE(frame.substr(0, 100));
        ASSERT_TRUE(PumpForGameTime([&] { return ClientMayMove(); }, 80s)) << "the client's turn";
        const std::size_t errors = ErrorLines();
        const std::size_t refusals = Logs().CountContaining("Match message " + frame.substr(0, 2));
        const std::size_t rejoins = tcp.Received("G8").size();
        ASSERT_TRUE(tcp.Send(frame));
        ASSERT_TRUE(PumpForGameTime([&] { return ErrorLines() > errors; }, 40s)) << "no Error line";
        const int64_t frames = engine::Time::FrameCount();
        const double time = engine::Time::Time();
        for (int i = 0; i < 3; ++i)
            Step();
        EXPECT_EQ(engine::Time::FrameCount(), frames + 3) << "the frame loop goes on";
        EXPECT_GT(engine::Time::Time(), time);
        EXPECT_EQ(Logs().CountContaining("Match message " + frame.substr(0, 2)), refusals + 1);
        if (asksAgain) {
            ASSERT_TRUE(PumpForGameTime([&] { return tcp.Received("G8").size() > rejoins; }, 40s))
                << "the match was not asked for again";
            ASSERT_TRUE(PumpForGameTime([&] { return ClientMayMove(); }, 120s))
                << "the client's turn did not come back";
        } else {
            StepFor(1s);
            EXPECT_EQ(tcp.Received("G8").size(), rejoins) << "asked again in the same round";
        }
        EXPECT_EQ(ErrorLines(), errors + 1) << "one Error line for the message";
    }
};

std::string Turn(int32_t seat, const std::string& playable, std::vector<int32_t> sizes = {7, 7}) {
    M::StartTurn turn;
    turn.currentPlayingPosition = seat;
    turn.playableCards = playable;
    turn.handSizes = std::move(sizes);
    return M::Frame(turn);
}

std::string ClientDraw(int32_t count) {
    M::DrawCard draw;
    draw.position = PlainCardMatchScript::kClientSeat;
    draw.numberOfCardsDrawn = count;
    return M::Frame(draw);
}

TEST_F(HostileMatchRoadTest, ImpossibleMessagesAtTheFirstTurnAreRefusedAndTheMatchPlaysOnToTheEnd) {
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    M::PlayCard unknownCard;
    unknownCard.position = PlainCardMatchScript::kOpponentSeat;
    unknownCard.nextPositionToPlay = PlainCardMatchScript::kClientSeat;
    unknownCard.playedCards = "R77";
    M::StartRound huge;
    for (int i = 0; i < 16000; ++i)
        huge.hand +=
            (i == 0 ? "" : "|") + std::string(1, "YBRG"[i % 4]) + std::to_string(1 + i % 9);
    struct Case {
        const char* name;
        std::string frame;
        bool asksAgain;
    };
    const std::vector<Case> cases = {
        {"a turn for seat 7", Turn(7, "R5"), true},
        {"a turn for seat -1", Turn(-1, "R5"), false},
        {"playable cards that are not cards", Turn(1, "Z99|Q0|R77"), false},
        {"impossible hand sizes", Turn(1, "R5", {100000, -5}), false},
        {"a second round start mid-turn", M::Frame(M::StartRound{}), true},
        {"the end of the game naming seat 9",
         "G5{777,N,{9},{[(\"gTe\": \"C\"~ \"id\": 0~ \"quy\": 100)],[]},{5,9}}", true},
        {"the opponent's play of an unknown card", M::Frame(unknownCard), true},
        {"a draw of no card", ClientDraw(0), true},
        {"a draw of a million cards", ClientDraw(1000000), false},
        {"a draw of 2^31-1 cards", ClientDraw(2147483647), false},
        {"a round start of 16,000 cards", M::Frame(huge), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(SendHostile(c.frame, c.asksAgain));
    }
    EXPECT_EQ(Logs().CountContaining("refused, nothing of it applied"), cases.size());

    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    ASSERT_TRUE(PumpForGameTime([&] { return gameEnds == 1 && matchEnds == 1; }, 80s));
    EXPECT_TRUE(script->Ended());
    EXPECT_EQ(Logs().CountContaining("refused, nothing of it applied"), cases.size())
        << "the server's own messages are all taken";
}

}  // namespace
