/*
 * Checks what the user controller does around a login: fetching statistics, asking for an active
 * game, changing the nickname, changing hosts, clearing the user and turning a version text into a
 * number. Each fixture test first calls Make, whose two arguments decide whether statistics go to
 * the game host or the user host, and logs in where a user model is needed. Requests are then
 * counted at the peer, because whether one was sent at all is often the point.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/data/Json.h"

#include "engine/core/SceneManager.h"
#include "platform/common/LenientJson.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using json = engine::Json;

class UserControllerTest : public FakeServerFixture {
protected:
    // Keeps a pointer for LogIn and returns the same object. With true, statistics are asked of
    // gameHost, which must then be usable; with false they go to the user host and gameHost may be
    // absent.
    QuarloPlatformUserController& Make(bool statsFromGameHost,
                                       std::optional<std::string> gameHost) {
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, std::move(gameHost),
                                                          statsFromGameHost);
        return *users;
    }
    // Sends neither optional data nor sync data. The check is that an answer came back, not that
    // it reports success.
    void LogIn() { ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {}))); }

    QuarloPlatformUserController* users = nullptr;
};

void EnsureScene(const char* name) {
    // Registers the name only when it is new, so the call can be repeated. The scene's builder is
    // empty because the tests need the scene change, not its contents.
    if (!engine::SceneManager::IsRegistered(name))
        engine::SceneManager::Register(name, [](engine::Scene&) {});
}

}  // namespace

TEST_F(UserControllerTest, StatisticsAreFetchedOncePerScene) {
    Make(true, peer.BaseUrl());
    LogIn();
    // Seven results are sent where the model holds five, so this answer also exercises the
    // shortening.
    server.AnswerWith("getPlayerStats",
                      FakeGameServer::Success({{"lFGs", {1, 0, 1, 7, 1, 0, 0}},
                                               {"nGs", 40},
                                               {"wGs", 22},
                                               {"mPGp", 90},
                                               {"lWSk", 6},
                                               {"cWSk", 2}}),
                      "game/playerstats");
    EXPECT_TRUE(Await(users->GetUserStats()));
    // Answered from the statistics already fetched in this scene: it reports Success while the
    // request count stays at 1.
    EXPECT_EQ(Await(users->TryGetUserStats()), ResponseStatus::Success);
    EXPECT_EQ(server.Received("getPlayerStats", "game/playerstats").size(), 1u);

    const UserStatsModel* stats = users->UserModel()->Stats();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->TotalGamesPlayed, 40);
    EXPECT_EQ(stats->TotalGamesWon, 22);
    EXPECT_EQ(stats->MaxGapPointWonState, 90);
    EXPECT_EQ(stats->LongestWinStreak, 6);
    EXPECT_EQ(stats->CurrentWinStreak, 2);
    // The first five are kept in the order they came. The 7 among them is stored as it is, not
    // turned into a 0 or 1.
    EXPECT_EQ(stats->LastFiveGamesState, (std::array<int32_t, 5>{1, 0, 1, 7, 1}));
    EXPECT_TRUE(Logged("The statistics hold 7 last game results; keeping the first five."));

    EnsureScene("StatsScene");
    // The scene change is what makes the next call send a second request.
    engine::SceneManager::LoadScene("StatsScene");
    EXPECT_TRUE(Await(users->GetUserStats()));
    EXPECT_EQ(server.Received("getPlayerStats", "game/playerstats").size(), 2u);

    users->SetGamesStats(41, 23);
    EXPECT_EQ(users->UserModel()->Stats()->TotalGamesPlayed, 41);
}

TEST_F(UserControllerTest, AFailedStatisticsRequestIsAskedAgain) {
    Make(false, std::nullopt);
    LogIn();
    FailCommand("getPlayerStats");
    EXPECT_FALSE(Await(users->GetUserStats()));
    // A failure does not count as fetched, so the same scene asks again and the peer sees two
    // requests.
    EXPECT_FALSE(Await(users->GetUserStats()));
    EXPECT_EQ(server.Received("getPlayerStats").size(), 2u) << "from the user host, no prefix";
    EXPECT_EQ(users->UserModel()->Stats(), nullptr);
}

TEST_F(UserControllerTest, StatisticsFromAMissingGameHostAreRefused) {
    ExpectErrors({"Command getPlayerStats failed. Game host URL was not set.",
                  "Command getActiveGame failed. Game host URL was not set."});
    // A host of blanks is treated like one that was not set. No login is needed, as both calls are
    // refused before anything is sent.
    Make(true, "  ");
    EXPECT_EQ(Await(users->TryGetUserStats()), ResponseStatus::FailedSanityCheck);
    EXPECT_FALSE(Await(users->CheckForActiveGame()).has_value());
    EXPECT_TRUE(peer.Requests().empty());
    EXPECT_TRUE(Logged("Command getActiveGame failed. Game host URL was not set."));
}

TEST_F(UserControllerTest, GamesStatsBeforeALoginAreSkipped) {
    Make(false, std::nullopt);
    // No user model exists yet, so there is nothing to write to; the call logs a line and returns.
    users->SetGamesStats(1, 1);
    EXPECT_TRUE(Logged("Cannot set games stats before a user signed in. Skipping."));
}

TEST_F(UserControllerTest, TheActiveGameAnswerIsHandedOnUnchanged) {
    Make(true, peer.BaseUrl());
    server.AnswerWith("getActiveGame", FakeGameServer::Success({{"tId", 12}, {"gId", "g-77"}}),
                      "game/status");
    const auto answer = Await(users->CheckForActiveGame());
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->Success());
    // Both members are read from the raw JSON, since the controller passes the answer on without
    // making a model of it.
    EXPECT_EQ(LenientJson::Int32(answer->JsonNode(), "tId"), 12);
    EXPECT_EQ(LenientJson::Text(answer->JsonNode(), "gId"), "g-77");
    EXPECT_EQ(peer.Requests("/game/status/getActiveGame").size(), 1u);
}

TEST_F(UserControllerTest, NicknameUpdates) {
    ExpectErrors({"Cannot update nickname to null or empty string",
                  "Server returned error num 31. Error message reads: taken"});
    Make(false, std::nullopt);
    LogIn();
    int changes = 0;
    users->UserModel()->OnNicknameChanged.Add([&] { ++changes; });

    // A name of blanks is refused locally, which the empty request list on the next line confirms.
    EXPECT_EQ(Await(users->TryUpdateNickname(" ")), ResponseStatus::FailedSanityCheck);
    EXPECT_TRUE(server.Received("updateUserInfo").empty());

    EXPECT_EQ(Await(users->TryUpdateNickname("Newname")), ResponseStatus::Success);
    EXPECT_EQ(users->UserModel()->Nickname(), "Newname");
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(server.Received("updateUserInfo").size(), 1u);
    // The whole body is compared, so an update sends the nickname and nothing else.
    EXPECT_EQ(server.Received("updateUserInfo")[0], (json{{"nie", "Newname"}}));

    server.AnswerWith("updateUserInfo", FakeGameServer::Failure(31, "taken"));
    EXPECT_EQ(Await(users->TryUpdateNickname("Other")), ResponseStatus::JsonStsNotSuccess);
    EXPECT_TRUE(Logged("Server returned error num 31. Error message reads: taken"));
    // The new name is taken over only after the server agrees, so the refused one leaves the model
    // as it was.
    EXPECT_EQ(users->UserModel()->Nickname(), "Newname");
}

TEST_F(UserControllerTest, ASecondInitializeOnlyChangesTheHosts) {
    auto& first = Make(false, std::nullopt);
    // The first call gave no game host, so the game client checked below has to be created by this
    // second call.
    auto& second =
        QuarloPlatformUserController::Initialize("http://127.0.0.1:1", 9, peer.BaseUrl(), true);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.Comms().UserClient().URL(), "http://127.0.0.1:1");
    ASSERT_NE(first.Comms().GameClient(), nullptr);
    EXPECT_EQ(first.Comms().GameClient()->URL(), peer.BaseUrl());
    EXPECT_TRUE(
        Logged("Quarlo user system already initialized. Changing host URL to http://127.0.0.1:1"));
}

TEST_F(UserControllerTest, ClearForgetsTheUserButKeepsTheActions) {
    Make(false, std::nullopt);
    int runs = 0;
    users->RunOnLogin([&](const Response&) { ++runs; });
    LogIn();
    bool detached = false;
    // Clear calls this hook, which gives the owner of a reload link the chance to let go of the
    // user.
    users->SetDetachFromReload([&] { detached = true; });
    users->Clear();
    EXPECT_EQ(users->UserModel(), nullptr);
    // With the kept answer gone, an action registered now has nothing to run with and waits for
    // the next login.
    EXPECT_EQ(users->LoginResponse(), nullptr);
    EXPECT_TRUE(detached);
    users->RunOnLogin([&](const Response&) { ++runs; });
    EXPECT_EQ(runs, 1) << "nothing runs at once after Clear";
    LogIn();
    // One run from the first login, then one for each of the two registrations at the second: the
    // action added before Clear is still in the list.
    EXPECT_EQ(runs, 3);
}

// VersionCodeOf is static, so this test needs neither fixture nor peer.
TEST(VersionCodeTest, VersionTexts) {
    struct Case {
        const char* text;
        int32_t code;
    };
    // The code is first * 1,000,000 + second * 1,000 + third, so 2.15.7 gives 2,000,000 + 15,000 +
    // 7. Each part stops at 999, which keeps 1500 from spilling into its neighbour and the
    // twenty-digit part from overflowing. A part that is no number counts as 0, and a fourth part
    // is ignored. The largest code, 999,999,999, fits an int32_t.
    const Case cases[] = {
        {"2.15.7", 2'015'007},
        {"1.2.1500", 1'002'999},
        {"7", 7},
        {"1000.0.0", 999'000'000},
        {"1.2.3.4", 1'002'003},
        {"1.x.3", 1'000'003},
        {"", 0},
        {"beta", 0},
        {"99999999999999999999.1", 999'001'000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuarloUserController::VersionCodeOf(c.text), c.code) << c.text;
}
