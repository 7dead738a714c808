// The boot from a lobby table into a match: the entry cost of the table's
// unique level (from the fake game server) against the signed-in user's
// balances, the purchase flows of a shortfall seen at the peer's "ims" and
// through the decisions of the login's in-app-message document, and what a
// start leaves: the analytics event at the device, the selected table, the
// stored last seen balance and "MatchMaking" loaded beside the lobby.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "SceneStandIns.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/flow/match/UniqueLevelFixture.h"
#include "gondel/lobby/GondelGameBootController.h"
#include "gondel/lobby/GondelLobbyManager.h"
#include "lobby/model/LobbyModels.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/analytics/QuarloPellixVarnetController.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"

using json = engine::Json;

namespace {

// Starts a match through GondelGameBootController and compares the buy-in of the table's level
// with the user's balance. A covered price must leave the selected table, a stored remainder, one
// analytics event and the match-making scene loaded next to the lobby; a shortfall must leave none
// of these and run a purchase decision instead. SetUp prepares the scenes, analytics, message
// documents and decision handlers before the levels start. A test then sets the price with
// SetBuyIn, calls Start and reads the traces, and Reset wipes them between the cases of a loop.
constexpr int kCoinsDecision = 900;
constexpr int kFundsDecision = 901;
constexpr const char* kUserId = "1000001";
// The scene the player is in when the match is booted.
constexpr const char* kLobbyScene = "TableBootLobby";

// Events "4" and "52" each run a decision of their own.
json ShortfallDocument(const char* event, int decision) {
    // Builds the nesting from the inside out. For event "52" and decision 901 the result is
    // {"evs":{"52":{"des":[{"id":901,"wet":1}]}}}.
    json decisions = json::object();
    decisions["des"] = json::array({{{"id", decision}, {"wet", 1}}});
    json events = json::object();
    events[event] = std::move(decisions);
    json document = json::object();
    document["evs"] = std::move(events);
    return document;
}

class GameBootTest : public UniqueLevelFixture {
protected:
    void ConfigureMore(QuarloConfig& config) override {
        config.analytics.providersList.emplace_back(QuarloPellixVarnetController::PROVIDER_NAME,
                                                    std::vector<std::string>{"Lobby"});
    }

    void SetUp() override {
        UniqueLevelFixture::SetUp();
        // Both scenes must be registered before the lobby is loaded here and before a boot loads
        // match-making beside it.
        RegisterSceneStandIns({kLobbyScene, GondelGameBootController::MATCH_MAKING_SCENE});
        ExpectErrors({kTableSceneWithoutSocketLine});
        engine::SceneManager::LoadScene(kLobbyScene);
        // The selected table is static and would otherwise carry over from an earlier test, where
        // the tests expect it empty unless a match starts.
        GondelTableController::SelectedTableId().clear();

        engine::Task<void> analytics = QO::C().Pellix().InitAnalytics();
        ASSERT_TRUE(PumpUntil([&] { return analytics.Completed(); }, std::chrono::seconds(5)));
        QO::C().Analytics().SetInitializedCompleted();

        // The two shortfalls take different routes. The coins event is found in the document
        // delivered with the login, so it needs no request, while the insufficient-funds event is
        // answered by the server's reply to an "ims" request.
        server.SetLoginIms(
            ShortfallDocument(GondelGameBootController::COINS_SHORTFALL_EVENT, kCoinsDecision));
        server.SetImsReply(
            ShortfallDocument(GondelGameBootController::INSUFFICIENT_FUNDS_EVENT, kFundsDecision));
        QuarloPlatformIMSController& ims = QO::C().IMS();
        ims.Initialize();
        // Each handler notes its decision and calls done at once, so the flow behind it is not
        // held up. The decision is captured by value because the loop variable is gone by the time
        // the handler runs.
        for (int decision : {kCoinsDecision, kFundsDecision})
            ims.AddDecisionHandler(decision, [this, decision](const auto&, const auto& done) {
                decisions.push_back(decision);
                done();
            });
        StartLevels();
        table = LobbyTablesController::Instance()->GetHighestAvailableTable(true);
        ASSERT_NE(table, nullptr);
    }

    // The next getLevelData answers with this one buy-in good (none for an
    // empty type), then the level is fetched.
    void SetBuyIn(const std::string& type, int64_t price) {
        json buyIn = json::array();
        if (!type.empty())
            buyIn.push_back({{"gTe", type}, {"id", 0}, {"quy", price}});
        // The answer has to be in place before Fetch asks for the level.
        AnswerLevels(
            FakeGameServer::Success({{"lvl", "N"}, {"bgl", buyIn}, {"mpr", 1}, {"strs", 0}}));
        Fetch(table->TableId);
    }

    // StartGame, then a few frames for what it started without waiting.
    void Start() {
        GondelGameBootController::Instance().StartGame(*table);
        StepFrames(3);
    }

    std::string StoredBalance(const std::string& type) {
        const std::string key = "Currency" + type + kUserId;
        // Ties the key built here to the one the boot uses, so a change of its layout fails at
        // this line and is not mistaken for a missing balance.
        EXPECT_EQ(GondelLobbyManager::GetUserLastSeenBalancePrefsKey(type), key);
        engine::KeyValueStore& store = engine::Prefs::Store();
        // "(none)" keeps a balance that was never stored apart from a stored "0", which is what an
        // exactly covered price leaves.
        return store.HasKey(key) ? store.GetString(key) : "(none)";
    }
    size_t TableClickedEvents() {
        size_t count = 0;
        // The id is compared as text, and an event without "Table_id" falls back to an empty
        // string and is not counted.
        for (const auto& event : device.AnalyticsEvents())
            count += event.name == GondelGameBootController::TABLE_CLICKED_EVENT &&
                     event.params.value("Table_id", "") == std::to_string(table->TableId);
        return count;
    }
    static bool MatchMakingBesideTheLobby() {
        return engine::SceneManager::IsLoaded(GondelGameBootController::MATCH_MAKING_SCENE) &&
               engine::SceneManager::IsLoaded(kLobbyScene);
    }
    // Back in the lobby alone, with nothing stored.
    void Reset(const std::string& type) {
        // Undoes what a started match leaves, so the next case can expect the scene, the stored
        // balance and the selected table to be absent. Received requests and analytics events are
        // not cleared, which is why the cases compare those with counts taken beforehand.
        engine::SceneManager::UnloadScene(GondelGameBootController::MATCH_MAKING_SCENE);
        engine::Prefs::Store().DeleteKey("Currency" + type + kUserId);
        GondelTableController::SelectedTableId().clear();
        decisions.clear();
        Step();
    }

    std::shared_ptr<LobbyTableModel> table;
    std::vector<int> decisions;
};

}  // namespace

TEST_F(GameBootTest, TheDefaultLevelStartsTheMatchAndStoresWhatRemains) {
    Start();
    // 10000 coins less the default level's price of 100. The remainder is only stored; the user's
    // own balance stays at 10000.
    EXPECT_EQ(StoredBalance("C"), "9900");
    EXPECT_EQ(User().GetBalance("C"), 10000) << "the server charges, not the boot";
    EXPECT_EQ(GondelTableController::SelectedTableId(), "7");
    EXPECT_TRUE(MatchMakingBesideTheLobby());
    EXPECT_EQ(TableClickedEvents(), 1u);
    EXPECT_TRUE(Logged("Analytics log: Event name: 'Lobby:Table_clicked'"));
    EXPECT_TRUE(server.Received("ims").empty());
    EXPECT_TRUE(decisions.empty());
}

TEST_F(GameBootTest, ThePriceAgainstTheBalanceStartsTheMatchOrThePurchaseFlow) {
    struct Case {
        const char* type;
        int64_t above;  // the price minus the balance
        bool starts;
        std::vector<int> decisions;
        const char* imsBody;  // the insufficient-funds request, or null
    };
    const Case cases[] = {
        {"C", 0, true, {}, nullptr},
        {"G", 0, true, {}, nullptr},
        {"EG", 0, true, {}, nullptr},
        {"C", 1, false, {kCoinsDecision}, nullptr},
        {"G",
         1,
         false,
         {kFundsDecision},
         R"({"eId":"52","aVe":{"gLt":[{"gTe":"G","quy":1,"id":0}]}})"},
        {"EG",
         1,
         false,
         {kFundsDecision},
         R"({"eId":"52","aVe":{"gLt":[{"gTe":"EG","quy":1,"id":0}]}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.starts ? " covered" : " short"));
        const int64_t balance = User().GetBalance(c.type);
        // The price follows the current balance: with above at 0 it is covered exactly and nothing
        // remains, with above at 1 it is one unit short. This puts both sides of the limit under
        // test for each currency.
        SetBuyIn(c.type, balance + c.above);
        const size_t requests = server.Received("ims").size();
        const size_t events = TableClickedEvents();
        Start();
        // The funds decision waits for the server's reply, so it is pumped for. The coins decision
        // has no such round trip and must have run within the frames of Start.
        if (c.imsBody != nullptr) {
            ASSERT_TRUE(PumpUntil([&] { return decisions.size() == c.decisions.size(); },
                                  std::chrono::seconds(10)));
        }
        EXPECT_EQ(decisions, c.decisions);
        const auto received = server.Received("ims");
        ASSERT_EQ(received.size(), requests + (c.imsBody != nullptr ? 1 : 0));
        if (c.imsBody != nullptr) {
            // "quy" is the missing amount and not the price: with above at 1 the request asks for
            // 1, whatever the balance is.
            EXPECT_EQ(received.back(), json::parse(c.imsBody));
        }
        EXPECT_EQ(MatchMakingBesideTheLobby(), c.starts);
        EXPECT_EQ(TableClickedEvents(), events + (c.starts ? 1 : 0));
        EXPECT_EQ(StoredBalance(c.type), c.starts ? "0" : "(none)");
        EXPECT_EQ(GondelTableController::SelectedTableId(), c.starts ? "7" : "");
        Reset(c.type);
    }
}

TEST_F(GameBootTest, AnotherCurrencyIsNotCheckedAndTheMatchStarts) {
    ExpectErrors({"Unknown buy-in good type 'PG'."});
    ASSERT_EQ(User().GetBalance("PG"), 0);
    SetBuyIn("PG", 5);
    Start();
    EXPECT_EQ(LinesWith("Unknown buy-in good type 'PG'.").size(), 1u);
    EXPECT_TRUE(MatchMakingBesideTheLobby());
    // The balance of 0 less the price of 5. The remainder is stored even though it is negative,
    // because this currency is not compared with the balance.
    EXPECT_EQ(StoredBalance("PG"), "-5");
    EXPECT_TRUE(decisions.empty());
}

TEST_F(GameBootTest, WithoutABuyInNothingStarts) {
    ExpectErrors({GondelGameBootController::NO_BUY_IN_LINE,
                  "GetBuyInGood: No goods available in BuyInQuarloGoodsList"});
    // No level yet, then a level without a buy-in.
    Levels().SetUniqueLevelModel(nullptr);
    Start();
    EXPECT_EQ(LinesWith(GondelGameBootController::NO_BUY_IN_LINE).size(), 1u);
    // A level exists now, but its buy-in list is empty. The boot's own line is logged a second
    // time, while the GetBuyInGood line appears once in total, since the first attempt had no
    // level whose list could be read.
    SetBuyIn("", 0);
    Start();
    EXPECT_EQ(LinesWith(GondelGameBootController::NO_BUY_IN_LINE).size(), 2u);
    EXPECT_EQ(LinesWith("GetBuyInGood: No goods available in BuyInQuarloGoodsList").size(), 1u);
    EXPECT_FALSE(engine::SceneManager::IsLoaded(GondelGameBootController::MATCH_MAKING_SCENE));
    EXPECT_EQ(TableClickedEvents(), 0u);
    EXPECT_EQ(StoredBalance("C"), "(none)");
    EXPECT_EQ(GondelTableController::SelectedTableId(), "");
}
