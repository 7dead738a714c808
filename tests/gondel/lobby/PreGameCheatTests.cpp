// The momentum cheat of development builds, seen at the fake game server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PreGameFixture.h"

namespace {

using Json = engine::Json;

// Used both to override the peer's answer and to count requests at the HTTP level, so it must
// match the path the controller posts to.
const char* const kMomentumCheatPath = "/lobby/cheat/setMomentumWinGames";

class PreGameCheatTest : public PreGameFixture {
protected:
    // Stops after the login and opens no popup: one test needs a controller that has no table yet,
    // and the others call Create themselves.
    void SetUp() override {
        PreGameFixture::SetUp();
        RegisterTemplates();
        LogIn();
    }
    // Lists what the game server itself received. A request cut off by a peer override does not
    // show up here, though peer.Requests still counts it.
    std::vector<Json> CheatRequests() const {
        return server.Received(PreGameController::SET_MOMENTUM_WIN_GAMES_CHEAT, "lobby/cheat");
    }
};

}  // namespace

#if GONDEL_DEV_TOOLS

// The three outcomes run on one controller and one log, so each case compares against counts taken
// just before its call.
TEST_F(PreGameCheatTest, TheCheatSendsTheLastTablesStreakAndWarnsOfFailures) {
    ExpectErrors({"Exception was raised during request", "setMomentumWinGames"});
    struct Case {
        const char* name;
        std::function<void()> serve;
        const char* warning;  // null: none
    };
    const Case cases[] = {
        {"accepted", [] {}, nullptr},
        {"refused",
         [&] {
             server.AnswerWith(PreGameController::SET_MOMENTUM_WIN_GAMES_CHEAT,
                               Json{{"sts", "F"}, {"eMe", "no such table"}, {"eNr", 12}},
                               "lobby/cheat");
         },
         "Failed to setMomentumWinGames. status: F, errorMessage:no such table, errorNumber: 12"},
        {"connection dropped",
         [&] {
             // Overrides the HTTP path below the game server, so the connection closes before the
             // server sees the command.
             peer.On("POST", kMomentumCheatPath,
                     [](auto&) { return TestHttpPeer::CloseWithoutAnswer(); });
         },
         "Response to setMomentumWinGames returned null"},
    };
    // Gives the controller table 57, which the request must then carry as tId; the cheat call
    // itself passes just the streak.
    Create(57);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.serve();
        const size_t requests = peer.Requests(kMomentumCheatPath).size();
        const size_t warnings = LinesWith("setMomentumWinGames returned null").size() +
                                LinesWith("Failed to setMomentumWinGames").size();
        Await(controller->SetMomentumWinStreakViaCheat(4));
        const auto sent = peer.Requests(kMomentumCheatPath);
        // Asks for more requests than before, not exactly one more, so a repeated send would also
        // pass; the last one is examined.
        ASSERT_GT(sent.size(), requests);
        // Parsing and dumping again removes any dependence on the spacing of the body.
        EXPECT_EQ(Json::parse(sent.back().body).dump(), R"({"tId":57,"wGs":4})");
        EXPECT_NE(sent.back().Header("Digest"), "") << "signed";
        const size_t after = LinesWith("setMomentumWinGames returned null").size() +
                             LinesWith("Failed to setMomentumWinGames").size();
        // The two warning texts are summed, so a refusal that also logged the null response would
        // add 2 and fail; the accepted case must add 0.
        EXPECT_EQ(after, warnings + (c.warning != nullptr ? 1 : 0));
        if (c.warning != nullptr) {
            EXPECT_TRUE(Logged(c.warning));
        }
    }
    EXPECT_EQ(CheatRequests().size(), 2u) << "the dropped one was not answered";
    // The call completes and sends its request even though its wait task could not be queued.
    EXPECT_TRUE(Logged("task named:Wait for setMomentumWinGames request can't be added to queue"));
}

// The login alone gives no table, so the call must end by itself with a log line and without a
// request.
TEST_F(PreGameCheatTest, WithoutAPopupsTableNothingIsSent) {
    Await(controller->SetMomentumWinStreakViaCheat(4));
    EXPECT_TRUE(Logged("Not sending setMomentumWinGames: no pre-game popup's table yet"));
    EXPECT_TRUE(peer.Requests(kMomentumCheatPath).empty());
}

#else

// Table 57 is present here, so the missing request comes from the build and not from a missing
// table.
TEST_F(PreGameCheatTest, ABuildWithoutTheDevelopmentToolsSendsNothing) {
    Create(57);
    Await(controller->SetMomentumWinStreakViaCheat(4));
    EXPECT_TRUE(Logged("Not sending setMomentumWinGames: cheats exist only in development builds"));
    EXPECT_TRUE(peer.Requests(kMomentumCheatPath).empty());
}

#endif
