/*
 * Checks the bonus controller one layer below the full claim flows: how logins fill its model,
 * what its claims look like on the wire and how a dynamic claim's answer reaches the game. Init
 * creates the model, and login answers then refill it, or an answer already held is read at once.
 * Requests go through the controller's server object to a fake game server, whose received bodies
 * are compared as exact text, so key order counts as well. Recorders stand in for the game and
 * show which parts of an answer were handed on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lobby/BonusFixture.h"

TEST_F(BonusControllerTest, InitGivesAnEmptyModelThatEveryLoginRefills) {
    QuarloBonusController& bonuses = QO::C().Bonus();
    EXPECT_EQ(&bonuses, &QuarloBonusController::Instance());
    // There is no model until Init has run, so code that may come earlier has to expect null.
    EXPECT_EQ(bonuses.Model(), nullptr);
    bonuses.Init();
    bonuses.Init();
    ASSERT_NE(QO::M().Bonus(), nullptr);
    EXPECT_EQ(QO::M().Bonus(), bonuses.Model());
    // Right after Init the list is absent rather than empty; an empty list appears only once a
    // login has brought one.
    EXPECT_FALSE(bonuses.Model()->Bonuses().has_value());

    int dataSets = 0;
    // Subscribed after the second Init, because each Init starts a new model and a subscription to
    // the earlier one would hear nothing.
    auto counted = QO::M().Bonus()->OnBonusDataSet.AddScoped([&] { ++dataSets; });
    LogInWith(json::array(
        {Hourly(60),
         {{"bTe", 12}, {"iEd", 0}, {"nSIl", 5}, {"nSs", 7}, {"nSp", 1}, {"fGLt", json::array()}}}));
    EXPECT_EQ(dataSets, 1) << "one registration after two Inits";
    EXPECT_EQ(Bonuses(), 2u);
    ASSERT_NE(QO::M().Bonus()->FindBonus(Types::Hourly), nullptr);
    EXPECT_TRUE(QO::M().Bonus()->FindBonus(Types::Hourly)->IsEntitled());

    // Without "bos" the list stays; a "bos" that is not an array empties it.
    LogInWith(std::nullopt);
    EXPECT_EQ(Bonuses(), 2u);
    EXPECT_EQ(dataSets, 1);
    LogInWith(json::object());
    EXPECT_EQ(Bonuses(), 0u);
    // Emptying the list raises no event, so a listener learns only of lists that were really read.
    EXPECT_EQ(dataSets, 1);
}

TEST_F(BonusControllerTest, AnInitAfterLoginReadsTheHeldAnswerAtOnce) {
    // The login finds no model yet. Its answer is kept, and the Init below takes the hourly bonus
    // from it.
    LogInWith(json::array({Hourly(60)}));
    QO::C().Bonus().Init();
    EXPECT_EQ(Bonuses(), 1u);
    // A second Init starts from an empty model again.
    QO::C().Bonus().Init();
    EXPECT_EQ(Bonuses(), 1u) << "read again from the held answer";
}

TEST_F(BonusControllerTest, TheClaimBodiesAsThePeerReceivesThem) {
    QuarloBonusesServer& claims = QO::C().Bonus().Server();
    bool called = false;
    // Absent values are not all treated alike: the missing code and metadata and the empty id list
    // leave out "bTn", "mDa" and "sId", while the missing reference is sent as "iCe":null. The 3
    // ends up in "uRe".
    const Response minimal = Await(claims.ClaimBonus(
        Types::Daily, std::nullopt, 0, std::vector<std::string>{}, 3, false, std::nullopt,
        std::nullopt, [&](bool success, const json*) { called = success; }));
    EXPECT_TRUE(minimal.Success());
    EXPECT_TRUE(called);
    // With everything given, each optional key appears: 2 becomes "nFs", 5 becomes "uRe" and true
    // becomes "iRm":1.
    const Response full =
        Await(claims.ClaimBonus(Types::GeneralBonus, "ABC", 2, std::vector<std::string>{"11", "12"},
                                5, true, "ims-meta", "ref-1"));
    EXPECT_TRUE(full.Success());
    const auto prizes = server.Received("claimBonusPrize");
    ASSERT_EQ(prizes.size(), 2u);
    EXPECT_EQ(prizes[0].dump(), R"({"bTe":12,"nFs":0,"iCe":null,"eUD":{"uRe":3},"iRm":0})");
    EXPECT_EQ(
        prizes[1].dump(),
        R"({"bTe":5,"nFs":2,"iCe":"ref-1","bTn":"ABC","eUD":{"uRe":5},"sId":["11","12"],"iRm":1,"mDa":"ims-meta"})");

    // The dynamic body sends its three metadata keys as null when they are absent, but drops "eDa"
    // altogether.
    Await(claims.ClaimDynamicBonus(std::nullopt, "bonus-7", std::nullopt, std::nullopt,
                                   std::nullopt));
    Await(claims.ClaimDynamicBonus("zone", "bonus-8", "origin", "client", "extra"));
    const auto dynamic = server.Received("claimDynamicBonus");
    ASSERT_EQ(dynamic.size(), 2u);
    EXPECT_EQ(dynamic[0].dump(), R"({"mDa":null,"oMd":null,"cMd":null,"aVe":{"vae":"bonus-7"}})");
    EXPECT_EQ(
        dynamic[1].dump(),
        R"({"mDa":"zone","oMd":"origin","cMd":"client","aVe":{"vae":"bonus-8","eDa":"extra"}})");

    // Both are signed.
    for (const char* path : {"/claimBonusPrize", "/claimDynamicBonus"}) {
        for (const auto& request : peer.Requests(path))
            EXPECT_FALSE(request.Header("Digest").empty()) << path;
    }
}

TEST_F(BonusControllerTest, TheClaimsFollowTheEnvironment) {
    // Taken before the environment changes on purpose: the same object must pick its target for
    // each request, not once when it is created.
    QuarloBonusesServer& claims = QO::C().Bonus().Server();
    server.Handle(
        "claimBonusPrize",
        [](const TestHttpPeer::Request&, const json&) { return FakeGameServer::Success(); }, "qa");
    ASSERT_TRUE(QO::C().Env().SetEnv("QA"));
    const Response answer = Await(claims.ClaimBonus(Types::Hourly, std::nullopt, 0, std::nullopt, 0,
                                                    false, std::nullopt, std::nullopt));
    EXPECT_TRUE(answer.Success());
    EXPECT_EQ(server.Received("claimBonusPrize", "qa").size(), 1u);
    // Nothing may arrive under the default environment, which would mean that the claim had kept
    // the old address.
    EXPECT_TRUE(server.Received("claimBonusPrize").empty());
}

TEST_F(BonusControllerTest, ADynamicBonusClaimAppliesItsAnswer) {
    LogInWith(std::nullopt);
    ClaimRecorder platform;
    QuarloBonusController& bonuses = QO::C().Bonus();
    bonuses.SetGameAdapters(&platform, &platform);
    auto zone = TestZones::Zone("bonus-zone", "BN", TestZones::Action(5, {"bonus-9"}, nullptr, "x"),
                                std::nullopt, "zone-meta", "origin-meta");

    struct Case {
        const char* name;
        json answer;
        std::vector<std::string> stored;
        // Without a value the answer has no "cBe", and the balance is expected to stay what it was
        // before the claim.
        std::optional<int64_t> coins;
        size_t goods;
    };
    // Each part of the answer is applied by itself. In the last case "ims" is a text, so nothing
    // is stored, but the balance of 10 still counts and the missing goods become an empty award.
    for (const Case& c : {
             Case{"everything",
                  {{"ims", {{"evs", json::array()}}},
                   {"rGs", json::array({TestZones::Good("G", 3), TestZones::Good("C", 50)})},
                   {"cBe", 1234}},
                  {R"({"evs":[]})"},
                  1234,
                  2},
             Case{"goods only", {{"rGs", json::array({TestZones::Good("G", 1)})}}, {}, {}, 1},
             Case{"ims not an object", {{"ims", "none"}, {"cBe", 10}}, {}, 10, 0},
         }) {
        SCOPED_TRACE(c.name);
        // Assigned in place, since the controller keeps the address given to SetGameAdapters.
        platform = ClaimRecorder();
        server.AnswerWith("claimDynamicBonus", FakeGameServer::Success(c.answer));
        const int64_t coinsBefore = users->PlatformUserModel()->GetCoins();
        const BonusResponse response =
            Await(bonuses.ClaimDynamicBonus(zone, 0, true, nullptr, false));
        ASSERT_TRUE(response.Success());
        ASSERT_NE(response.BonusAwards(), nullptr);
        EXPECT_EQ(response.BonusAwards()->goodsList.Goods.size(), c.goods);
        EXPECT_EQ(platform.stored, c.stored);
        // A list with one element, the number of goods. The last case therefore expects a call
        // with 0 goods, not the absence of a call.
        EXPECT_EQ(platform.claimed, std::vector<size_t>{c.goods});
        EXPECT_EQ(platform.events, std::vector<std::string>{"12 deleted"});
        EXPECT_EQ(users->PlatformUserModel()->GetCoins(), c.coins.value_or(coinsBefore));
    }
    const auto sent = server.Received("claimDynamicBonus");
    ASSERT_FALSE(sent.empty());
    // Every case sends the same zone, so the first body stands for all: "bonus-9" is the value and
    // "x" its extra data.
    EXPECT_EQ(
        sent[0].dump(),
        R"({"mDa":"zone-meta","oMd":"origin-meta","cMd":null,"aVe":{"vae":"bonus-9","eDa":"x"}})");
}

TEST_F(BonusControllerTest, AFailedDynamicBonusClaimCarriesItsStatusAndChangesNothing) {
    LogInWith(std::nullopt);
    ClaimRecorder platform;
    QuarloBonusController& bonuses = QO::C().Bonus();
    bonuses.SetGameAdapters(&platform, &platform);
    // Belongs to the second claim below, the one that fails before anything is sent.
    ExpectErrors({"Trying to claim dynamic bonus, but interactionZone is missing vital data"});

    FailCommand("claimDynamicBonus");
    auto zone = TestZones::Zone("z", std::nullopt, TestZones::Action(5, {"bonus-1"}));
    const BonusResponse refused = Await(bonuses.ClaimDynamicBonus(zone, 0, false, nullptr, false));
    EXPECT_FALSE(refused.Success());
    EXPECT_EQ(refused.BonusAwards(), nullptr);
    EXPECT_EQ(refused.ResponseStatus(), ResponseStatus::JsonStsNotSuccess);

    // A zone whose action list lacks the index never reaches the server.
    auto listed =
        TestZones::Zone("z", std::nullopt, nullptr, std::vector{TestZones::Action(5, {"bonus-1"})});
    // The list holds one action, so 0 is its only valid index and 1 lies just past the end.
    const BonusResponse missing =
        Await(bonuses.ClaimDynamicBonus(listed, 1, false, nullptr, false));
    EXPECT_EQ(missing.ResponseStatus(), ResponseStatus::FailedSanityCheck);
    // The single request is the refused claim from above; the recorder stays empty after both.
    EXPECT_EQ(server.Received("claimDynamicBonus").size(), 1u);
    EXPECT_TRUE(platform.claimed.empty());
    EXPECT_TRUE(platform.events.empty());
}
