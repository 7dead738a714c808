// The lobby's catalogue: the "lby" parse from fixtures and from the fake
// game server's login answers through the real run-on-login list, the table
// choice by the signed-in player's level, and the won goods.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "lobby/model/LobbyModelParser.h"
#include "lobby/model/LobbyTablesController.h"
#include "lobby/model/UserEndGameData.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/LobbyJson.h"
#include "support/fake_server/FakeServerFixture.h"

using json = engine::Json;

namespace {

// The path is built on the source directory, so the tests find their fixtures from any working
// directory. A name that cannot be opened leaves the text empty, and the parser gets that empty
// text.
json LobbyFixture(const std::string& name) {
    std::ifstream in(std::string(GONDEL_SOURCE_DIR) + "/tests/fixtures/lobby/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

using lobby_json::OnePage;
using lobby_json::Table;

}  // namespace

TEST(LobbyModelParserTest, ReadsRoomsPagesAndTablesFromTheFixture) {
    const auto model = LobbyModelParser::ParseLobbyData(LobbyFixture("rooms.json"));
    ASSERT_NE(model, nullptr);
    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists; a short list ends the test here.
    ASSERT_EQ(model->Rooms.size(), 3u);
    EXPECT_EQ(model->Rooms[0]->RoomID, "21");
    EXPECT_EQ(model->Rooms[0]->Name, "First");
    ASSERT_EQ(model->Rooms[0]->Pages.size(), 2u);
    EXPECT_EQ(model->Rooms[0]->Pages[1]->Name, "Page B");
    EXPECT_TRUE(model->Rooms[0]->Pages[1]->Tables.empty());
    EXPECT_TRUE(model->Rooms[2]->Pages.empty());
    // The initial world is given as a room id and resolved to a position: room "22" is the second
    // of three, hence index 1.
    EXPECT_EQ(model->InitialWorldIndex, 1);
    EXPECT_EQ(model->CurrRoomID, "22");
    EXPECT_EQ(model->CurrRoomIndex(), 1);

    // Every table in room, page and table order, each knowing its room.
    std::vector<int> ids;
    for (const auto& table : model->AllTables)
        ids.push_back(table->TableId);
    // The order matters beyond this check, since the case table below is matched to AllTables by
    // position.
    EXPECT_EQ(ids, (std::vector<int>{101, 102, 201}));

    struct Case {
        int id;
        int betMultiplier;
        bool special;
        int64_t energy;
        int64_t bet;
        const char* room;
    };
    const std::vector<Case> cases = {
        {101, 1, false, 0, 250, "First"},              // "bMr" 0, coins only
        {102, 1, false, 5, 0, "First"},                // "bMr" missing, "iSl" 2, energy 3 + 2
        {201, 3, true, 0, 5'000'000'000LL, "Second"},  // coins above 2^31 kept whole
    };
    // Each case is traced by its table id. Energy and coins are separate sums: table 102 adds its
    // two energy goods to 5 and has a bet of 0, while 101 and 201 have coins and no energy.
    // IsEnergyTable has to agree with the energy sum being above zero.
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].id);
        const LobbyTableModel& table = *model->AllTables[i];
        EXPECT_EQ(table.TableId, cases[i].id);
        EXPECT_EQ(table.BetMultiplier, cases[i].betMultiplier);
        EXPECT_EQ(table.IsSpecialTable, cases[i].special);
        EXPECT_EQ(table.EnergyAmount(), cases[i].energy);
        EXPECT_EQ(table.IsEnergyTable(), cases[i].energy > 0);
        EXPECT_EQ(table.BetAmount(), cases[i].bet);
        EXPECT_EQ(table.RoomName, cases[i].room);
    }
    const auto& steps = model->AllTables[0]->StarSteps;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].Threshold, 20);
    EXPECT_EQ(steps[1].Multiplier, 3);
    EXPECT_TRUE(model->AllTables[1]->StarSteps.empty());
}

TEST(LobbyModelParserTest, AnInitialWorldNamingNoRoomPicksTheFirst) {
    json login = {{"lby", OnePage(json::array({Table(1, 1)}))}};
    login["lby"]["iWId"] = 99;
    const auto model = LobbyModelParser::ParseLobbyData(login);
    ASSERT_NE(model, nullptr);
    // The index falls back to 0, but the room id stays unset, so a caller can still tell a
    // fallback from a world that was really named. In the fixture test above, both are set.
    EXPECT_EQ(model->InitialWorldIndex, 0);
    EXPECT_EQ(model->CurrRoomID, std::nullopt);
}

TEST(LobbyModelParserTest, EnergyQuantitiesStopAtTheLimit) {
    LobbyTableModel table;
    // Two goods of the largest int64 value: a plain sum would overflow, which is undefined for
    // signed integers. The expected result is the limit itself, so the sum has to saturate.
    const json energy = {{"gTe", "EG"}, {"id", 0}, {"quy", std::numeric_limits<int64_t>::max()}};
    table.BuyIn = QuarloGoodsJsonParser::ParseGoodsList(json::array({energy, energy}));
    EXPECT_EQ(table.EnergyAmount(), std::numeric_limits<int64_t>::max());
}

// Runs each test against the fake game server with a user controller in place, so lobby data
// arrives through a login and not through a direct call to the parser.
class LobbyTablesTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
    }

    // Logs in with the default answer changed by edit; "lby" replaced when given.
    void LogIn(int level, std::optional<json> lobby) {
        server.EditLogin([&](json& login) {
            login["plr"]["lel"] = level;
            if (lobby)
                login["lby"] = *lobby;
        });
        // A failed assertion here leaves only this helper, not the calling test, which then goes
        // on with whatever the catalogue held before.
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }

    // Reduces the chosen table to its id, so that "no table" can be compared as nullopt. The
    // controller pointer is used unchecked, which relies on SetUp having created the user
    // controller.
    std::optional<int> HighestId(bool ignoreSpecial) {
        const auto table =
            LobbyTablesController::Instance()->GetHighestAvailableTable(ignoreSpecial);
        return table ? std::optional<int>(table->TableId) : std::nullopt;
    }

    QuarloPlatformUserController* users = nullptr;
};

TEST_F(LobbyTablesTest, TheDefaultLoginsTablesReachTheCatalogue) {
    LobbyTablesController* tables = LobbyTablesController::Instance();
    ASSERT_NE(tables, nullptr);
    int parsed = 0;
    // Subscribed before the login so that its parse is counted. The counter is declared ahead of
    // the handle and therefore outlives it, which keeps the captured reference valid.
    auto counting = tables->OnLobbyDataParsed().AddScoped([&] { ++parsed; });
    LogIn(1, std::nullopt);
    EXPECT_EQ(parsed, 1);
    const LobbyRoomsModel* model = tables->LobbyModel();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->Rooms.size(), 1u);
    EXPECT_EQ(model->Rooms[0]->RoomID, "1");
    EXPECT_EQ(model->Rooms[0]->Name, "Gondel");
    ASSERT_EQ(model->AllTables.size(), 3u);
    const LobbyTableModel& coins = *model->AllTables[0];
    EXPECT_EQ(coins.TableId, 7);
    EXPECT_EQ(coins.MinLevel, 1);
    EXPECT_EQ(coins.BetAmount(), 100);
    EXPECT_FALSE(coins.IsEnergyTable());
    EXPECT_EQ(model->AllTables[1]->TableId, 8);
    EXPECT_EQ(model->AllTables[1]->MinLevel, 3);
    EXPECT_EQ(model->AllTables[1]->EnergyAmount(), 2);
    EXPECT_TRUE(model->AllTables[2]->IsSpecialTable);
    // A level-1 player may enter table 7 only of the normal tables.
    EXPECT_EQ(HighestId(true), 7);
    // Table 8 asks for level 3 and the third table is special, so one entry is left.
    const auto available = tables->GetAllAvailableNonSpecialTables();
    ASSERT_TRUE(available.has_value());
    ASSERT_EQ(available->size(), 1u);
    EXPECT_EQ(available->front()->TableId, 7);
    Logs().ExpectNoErrorsExcept();
}

TEST_F(LobbyTablesTest, TheHighestTableFollowsThePlayersLevel) {
    // Levels 1, 5, 5 on one page and a special level-5 table before them on
    // another, then a level-9 table the players never reach.
    json lobby = OnePage(json::array({Table(1, 1), Table(2, 5), Table(3, 5)}));
    // The special table's page goes to the front, so table 4 precedes table 2 in catalogue order
    // although both ask for level 5. That order decides the third case below.
    lobby["wds"][0]["tbs"].insert(lobby["wds"][0]["tbs"].begin(),
                                  json{{"id", 0}, {"tes", json::array({Table(4, 5, 1)})}});
    lobby["wds"][0]["tbs"].push_back({{"id", 2}, {"tes", json::array({Table(5, 9)})}});
    struct Case {
        int level;
        bool ignoreSpecial;
        std::optional<int> expected;
    };
    // At level 7, tables 2 and 3 tie on level 5 and the earlier one wins: 2 without specials, 4
    // with them. At level 4 the level-5 tables are out of reach, special or not, which leaves
    // table 1.
    for (const Case& c :
         std::vector<Case>{{7, true, 2}, {4, true, 1}, {7, false, 4}, {4, false, 1}}) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.ignoreSpecial);
        LogIn(c.level, lobby);
        EXPECT_EQ(HighestId(c.ignoreSpecial), c.expected);
    }
    // The last login of the loop was at level 4, so only table 1 qualifies here.
    const auto available = LobbyTablesController::Instance()->GetAllAvailableNonSpecialTables();
    ASSERT_TRUE(available.has_value());
    EXPECT_EQ(available->size(), 1u);

    ExpectErrors({"What a mystery!"});
    Logs().Clear();
    // Level 0 is below the minimum of every table, so nothing can be chosen. The log was cleared
    // just before, so the count of one belongs to this single query.
    LogIn(0, lobby);
    EXPECT_EQ(HighestId(false), std::nullopt);
    EXPECT_EQ(LinesWith("What a mystery!").size(), 1u);
}

TEST_F(LobbyTablesTest, AnswersWithoutLobbyDataOrWithBrokenRoomsAreReported) {
    ExpectErrors({"Login JSON did not contain lobby data.",
                  "Login incomplete, cannot fetch highest level table yet.", "is not an object"});
    LobbyTablesController* tables = LobbyTablesController::Instance();
    int parsed = 0;
    auto counting = tables->OnLobbyDataParsed().AddScoped([&] { ++parsed; });

    // No "lby": the Error line, a null model, the event still raised.
    server.EditLogin([](json& login) { login.erase("lby"); });
    // The login itself still succeeds without lobby data; only the catalogue is left empty.
    ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    EXPECT_EQ(parsed, 1);
    EXPECT_EQ(tables->LobbyModel(), nullptr);
    EXPECT_TRUE(Logged("Login JSON did not contain lobby data."));
    EXPECT_EQ(HighestId(false), std::nullopt);
    EXPECT_TRUE(Logged("Login incomplete, cannot fetch highest level table yet."));
    EXPECT_FALSE(tables->GetAllAvailableNonSpecialTables().has_value());

    // A good answer, then one whose room or table is not an object: the
    // parse stops, the login list logs it and the model stays.
    LogIn(1, OnePage(json::array({Table(1, 1)})));
    // Kept as a pointer, so the comparison below shows that the very same model stays in place,
    // not merely an equal one.
    const LobbyRoomsModel* kept = tables->LobbyModel();
    ASSERT_NE(kept, nullptr);
    // The first answer breaks at a room, the second at a table that follows a good one. The second
    // shows that a half-read catalogue does not replace the model.
    for (const json& broken :
         {json{{"wds", json::array({1})}}, OnePage(json::array({Table(1, 1), "table"}))}) {
        SCOPED_TRACE(broken.dump());
        Logs().Clear();
        LogIn(1, broken);
        EXPECT_EQ(tables->LobbyModel(), kept);
        EXPECT_TRUE(Logged("is not an object"));
    }
    // One event came from the answer without "lby" and one from the good answer; the two broken
    // answers raised none.
    EXPECT_EQ(parsed, 2);
}

TEST_F(LobbyTablesTest, KeysOfTheWrongTypeReadAsTheirDefaultsWithAWarning) {
    LogIn(1, LobbyFixture("wrong_types.json")["lby"]);
    const LobbyRoomsModel* model = LobbyTablesController::Instance()->LobbyModel();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->AllTables.size(), 1u);
    const LobbyTableModel& table = *model->AllTables[0];
    // The defaults differ by field: the room id becomes the text "0", while the name stays unset.
    EXPECT_EQ(model->Rooms[0]->RoomID, "0");
    EXPECT_EQ(model->Rooms[0]->Name, std::nullopt);
    EXPECT_EQ(table.TableId, 7);
    EXPECT_EQ(table.MinLevel, 0);
    EXPECT_EQ(table.TargetPoints, 0);
    // The multiplier defaults to 1, not 0, just as a "bMr" of 0 or a missing one does in the first
    // fixture.
    EXPECT_EQ(table.BetMultiplier, 1);
    EXPECT_FALSE(table.IsSpecialTable);
    EXPECT_TRUE(table.BuyIn.Goods.empty());
    EXPECT_TRUE(table.StarSteps.empty());
    // Each mistyped key has to be named in its own log text, so one general warning would not
    // pass. The key is added to the failure message to show which is absent.
    for (const char* key :
         {"\"iWId\"", "\"id\"", "\"nme\"", "\"mLl\"", "\"tPts\"", "\"bMr\"", "\"iSl\"", "\"sSTs\""})
        EXPECT_TRUE(Logged(std::string("Lobby data: ") + key)) << key;
}

// Uses the plain engine fixture, so no user controller is created before these tests.
class LobbyTablesWithoutUsersTest : public EngineFixture {};

TEST_F(LobbyTablesWithoutUsersTest, TheCatalogueNeedsTheUserController) {
    ExpectErrors({"Cannot access LobbyTablesController"});
    EXPECT_EQ(LobbyTablesController::Instance(), nullptr);
    EXPECT_TRUE(Logs().Contains(
        "Cannot access LobbyTablesController without a UserController instance. Please call "
        "QuarloUserController.Initialize() first."));
}

TEST_F(LobbyTablesWithoutUsersTest, AwardedGoodsStackByKindAndId) {
    // The list is null until the first clear, which creates it empty. Readers therefore have to
    // allow for null as well as for an empty list.
    EXPECT_EQ(UserEndGameData::AwardedGoodsList(), nullptr);
    UserEndGameData::ClearAwardedGoods();
    ASSERT_NE(UserEndGameData::AwardedGoodsList(), nullptr);
    EXPECT_TRUE(UserEndGameData::AwardedGoodsList()->Goods.empty());

    const auto goods = [](int64_t coins, int64_t energy) {
        return QuarloGoodsJsonParser::ParseGoodsList(
            json::array({{{"gTe", "C"}, {"id", 0}, {"quy", coins}},
                         {{"gTe", "EG"}, {"id", 0}, {"quy", energy}},
                         {{"gTe", "EG"}, {"id", 2}, {"quy", 1}}}));
    };
    // Six goods go in and three entries come out: coins 100 + 50 = 150, energy with id 0 2 + 3 =
    // 5, energy with id 2 1 + 1 = 2. The two energy entries stay apart because the id is part of
    // the key.
    UserEndGameData::AccumulateAwardedGoods(goods(100, 2));
    UserEndGameData::AccumulateAwardedGoods(goods(50, 3));
    const QuarloGoodsList& awarded = *UserEndGameData::AwardedGoodsList();
    ASSERT_EQ(awarded.Goods.size(), 3u);
    EXPECT_EQ(awarded.Goods[0]->Quantity, 150);
    EXPECT_EQ(awarded.Goods[1]->Quantity, 5);
    EXPECT_EQ(awarded.Goods[2]->Quantity, 2);
    UserEndGameData::ClearAwardedGoods();
    EXPECT_TRUE(UserEndGameData::AwardedGoodsList()->Goods.empty());
}
