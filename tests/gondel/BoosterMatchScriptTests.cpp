// The whole-match script on the loopback peer as a client on a raw socket
// meets it: the booster frames with either switch set (when they come, what
// each booster request is answered with, a booster card swapped into the
// hand on both sides and each booster card played once), and a match after
// a match.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/TcpMessageClient.h"
#include "support/TestTcpPeer.h"
#include "support/fake_server/PlainCardMatchScript.h"

namespace {

using namespace std::chrono_literals;
using engine::TcpMessageClient;

constexpr int64_t kUser = 1001;
constexpr const char* kToken = "token";

// The script on a peer and a client on a raw socket to it.
struct Session {
    Session() : script(kUser, kToken) {
        script.Install(peer);
        const uint16_t port = peer.Listen();
        EXPECT_NE(port, 0);
        client.Connect("127.0.0.1", port);
        EXPECT_TRUE(peer.AcceptOne(5000ms));
        // The peer may accept before the client's own thread has seen its
        // connection complete, and a send before that is refused.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!client.Connected() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        EXPECT_TRUE(client.Connected());
    }
    ~Session() {
        client.Disconnect();
        peer.Stop();
    }

    // The frames the peer answers frame with: everything it sends back
    // before the echo of the marker sent right after it.
    std::vector<std::string> Ask(const std::string& frame) {
        std::vector<std::string> answer;
        EXPECT_TRUE(client.Send(frame));
        EXPECT_TRUE(client.Send("XX{}"));
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        TcpMessageClient::Message message;
        while (std::chrono::steady_clock::now() < deadline) {
            if (!client.GetNextMessage(message)) {
                std::this_thread::sleep_for(1ms);
                continue;
            }
            if (message.eventType != TcpMessageClient::EventType::Data)
                continue;
            const std::string text(message.payload.begin(), message.payload.end());
            if (text.rfind("XX", 0) == 0)
                return answer;
            answer.push_back(text);
        }
        ADD_FAILURE() << "no echo after " << frame;
        return answer;
    }

    TestTcpPeer peer;
    PlainCardMatchScript script;
    TcpMessageClient client;
};

// The booster frames among frames, in order.
std::vector<std::string> BoosterFrames(const std::vector<std::string>& frames) {
    std::vector<std::string> boosters;
    for (const std::string& frame : frames)
        if (frame[0] == 'B' || frame.rfind("FT", 0) == 0)
            boosters.push_back(frame);
    return boosters;
}

// The "G3" flag [8] that lets the bar's button be pressed in that turn;
// the hand sizes before it are the turn's first composite.
bool BoosterPlayable(const std::string& turn) {
    const std::size_t sizes = turn.find('{', 3);
    const std::size_t end = sizes == std::string::npos ? sizes : turn.find('}', sizes);
    return end != std::string::npos && turn.compare(end + 1, 2, ",1") == 0;
}

std::vector<std::string> Codes(const std::vector<std::string>& frames) {
    std::vector<std::string> codes;
    for (const std::string& frame : frames)
        codes.push_back(frame.substr(0, 2));
    return codes;
}

TEST(BoosterMatchScriptTest, EachSwitchBringsItsFramesFromTheSecondTurnAndAnswersItsRequests) {
    struct Case {
        const char* name;
        bool inGame;
        bool bar;
        // The frames before the client's second "G3", after the opponent's.
        std::vector<std::string> boosterFrames;
    };
    const std::vector<Case> cases = {
        {"both off", false, false, {}},
        {"in-game only", true, false, {PlainCardMatchScript::kInGameBoosters}},
        {"bar only",
         false,
         true,
         {PlainCardMatchScript::kBarTutorial, PlainCardMatchScript::kOverlayBar}},
        {"both on",
         true,
         true,
         {PlainCardMatchScript::kInGameBoosters, PlainCardMatchScript::kBarTutorial,
          PlainCardMatchScript::kOverlayBar}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session;
        PlainCardMatchScript& script = session.script;
        script.SetInGameBoosterFrames(c.inGame);
        script.SetBoosterBarFrames(c.bar);
        const auto Ask = [&session](const std::string& frame) { return session.Ask(frame); };
        const std::vector<std::string> found =
            Ask("L1{" + std::to_string(kUser) + "," + kToken + ",7,{}}");
        EXPECT_EQ(Codes(found), (std::vector<std::string>{"L1", "G1", "G2", "G3"}))
            << "nothing before the table stands";
        const std::vector<std::string> ended = Ask("S4{}");
        ASSERT_GE(ended.size(), 4u);
        EXPECT_EQ(BoosterFrames(ended), c.boosterFrames);
        EXPECT_EQ(ended.back().substr(0, 2), "G3") << "the frames come before the client's turn";
        EXPECT_TRUE(BoosterFrames(Ask("S4{}")).empty()) << "once a match";

        const std::vector<std::string> before = script.Hand(PlainCardMatchScript::kClientSeat);
        const std::string card = before.front();
        const std::vector<std::string> chosen = Ask("B2{" + card + "}");
        EXPECT_TRUE(Ask("B3").empty()) << "the bar was used in this turn";
        if (c.bar) {
            ASSERT_EQ(chosen.size(), 2u);
            EXPECT_EQ(chosen[0].rfind("B2{777,0,1,{LDA," + card + ",", 0), 0u) << chosen[0];
            EXPECT_EQ(chosen[0].substr(chosen[0].size() - 12), "|LDA},-1,{}}") << chosen[0];
            EXPECT_EQ(chosen[1], PlainCardMatchScript::kThrowBar);
            // The server swapped as the client does: the card out, the
            // booster in.
            std::vector<std::string> swapped(before.begin() + 1, before.end());
            swapped.push_back("LDA");
            EXPECT_EQ(script.Hand(PlainCardMatchScript::kClientSeat), swapped);
            EXPECT_TRUE(Ask("B2{" + before[1] + "}").empty()) << "one booster at a time";
        } else {
            EXPECT_TRUE(chosen.empty());
        }
        EXPECT_TRUE(Ask("B2{Y99}").empty()) << "a card the client does not hold";

        // The booster card swapped into the hand is the client's move,
        // once; the plain game keeps its hands and its top.
        std::vector<std::string> hand = script.Hand(PlainCardMatchScript::kClientSeat);
        std::vector<std::string> played = Ask("S1{{LDA,}}");
        if (c.bar) {
            ASSERT_FALSE(played.empty());
            EXPECT_EQ(played[0].rfind("S1{777,0,1,0,{LDA,", 0), 0u) << played[0];
            hand.pop_back();
            EXPECT_EQ(script.Hand(PlainCardMatchScript::kClientSeat), hand);
            // Then the throw, in a turn of the client's that lets the bar
            // throw; a turn that does not refuses it.
            for (int turn = 0; turn < 20 && !BoosterPlayable(played.back()); ++turn) {
                ASSERT_EQ(played.back().substr(0, 2), "G3");
                EXPECT_TRUE(Ask("B3").empty()) << played.back();
                played = Ask("S4{}");
                ASSERT_FALSE(played.empty());
            }
            ASSERT_TRUE(BoosterPlayable(played.back())) << played.back();
            EXPECT_EQ(Ask("B3"), std::vector<std::string>{"B3{777,0,1,{LDA,,},-1,{}}"});
            EXPECT_TRUE(Ask("B3").empty()) << "thrown once";
            hand = script.Hand(PlainCardMatchScript::kClientSeat);
            const std::vector<std::string> thrown = Ask("S1{{LDA,}}");
            ASSERT_FALSE(thrown.empty());
            EXPECT_EQ(thrown[0].rfind("S1{777,0,1,0,{LDA,", 0), 0u) << thrown[0];
            EXPECT_EQ(thrown.back().substr(0, 2), "G3");
            EXPECT_FALSE(BoosterPlayable(thrown.back())) << "the bar is spent";
            EXPECT_EQ(script.Hand(PlainCardMatchScript::kClientSeat), hand);
        } else {
            EXPECT_TRUE(played.empty());
            EXPECT_TRUE(Ask("B3").empty());
        }
        EXPECT_TRUE(Ask("S1{{LDA,}}").empty()) << "played once";

        const std::vector<std::string> first = Ask("B5{LD4}");
        const std::vector<std::string> second = Ask("B5{LD4}");
        if (c.inGame) {
            ASSERT_EQ(first.size(), 1u);
            EXPECT_EQ(first[0].rfind("B5{777,0,1,{LD4,,", 0), 0u) << first[0];
            EXPECT_NE(first[0].find("},2,120,{}}"), std::string::npos) << first[0];
            ASSERT_EQ(second.size(), 1u);
            EXPECT_NE(second[0].find("},1,120,{}}"), std::string::npos) << "one fewer in stock";
        } else {
            EXPECT_TRUE(first.empty());
            EXPECT_TRUE(second.empty());
        }
        EXPECT_TRUE(Ask("B5{LFR}").empty()) << "a hidden booster";
    }
}

TEST(BoosterMatchScriptTest, AFindGameAfterTheEndStartsTheNextMatchAndNoneWhileOneRuns) {
    Session session;
    session.script.InstallQuit(session.peer);
    const std::string findGame = "L1{" + std::to_string(kUser) + "," + kToken + ",7,{}}";
    const std::vector<std::string> first = session.Ask(findGame);
    ASSERT_EQ(Codes(first), (std::vector<std::string>{"L1", "G1", "G2", "G3"}));
    const std::vector<std::string> hand = session.script.Hand(PlainCardMatchScript::kClientSeat);
    session.Ask("S4{}");
    EXPECT_TRUE(session.Ask(findGame).empty()) << "a match runs";

    // Left: the server ends it; the next find game is the next match, from
    // the first deal and the first turn.
    EXPECT_EQ(Codes(session.Ask("G7{}")), (std::vector<std::string>{"G7", "G5", "F2"}));
    ASSERT_TRUE(session.script.Ended());
    const std::vector<std::string> second = session.Ask(findGame);
    ASSERT_EQ(Codes(second), (std::vector<std::string>{"L1", "G1", "G2", "G3"}));
    EXPECT_FALSE(session.script.Ended());
    EXPECT_EQ(second[2], first[2]) << "the same deal";
    EXPECT_EQ(second[3].substr(0, 8), first[3].substr(0, 8)) << "the first turn again";
    EXPECT_EQ(session.script.Hand(PlainCardMatchScript::kClientSeat), hand);
    EXPECT_EQ(session.script.Round(), 1);
}

}  // namespace
