// The shipped pre-game popups and the lobby's play buttons on the real
// platform: the game root's pre-game controller asking the fake game server
// over loopback, the real popups manager and global canvas, the login's
// tables, the bet keys in the device key-value store, the unique level from
// "getLevelData", presses with the PointerInjector and the match boot
// loading a "MatchMaking" test scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PreGamePanelsFixture.h"
#include "SceneStandIns.h"
#include "engine/core/Destroy.h"
#include "engine/core/Find.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/input/EventSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/endgame/UniqueLevelModel.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/lobby/GondelGameBootController.h"
#include "gondel/lobby/pregame/GondelLobbyPlayEnergyButtonView.h"
#include "gondel/lobby/pregame/GondelPreGamePopupEnergyButtonView.h"
#include "gondel/lobby/pregame/LobbyPlayMomentumTableButtonView.h"
#include "gondel/lobby/pregame/PreGamePopupBetsTransitionView.h"
#include "gondel/lobby/pregame/PreGamePopupWithBetsView.h"
#include "gondel/lobby/pregame/PregamePopupBetPanel.h"
#include "lobby/model/LobbyTablesController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/user/UserStatsModel.h"
#include "platform/widgets/CurrencyBalanceView.h"
#include "support/PointerInjector.h"
#include "ui/GlobalUIView.h"
#include "ui/MessagePopupView.h"
#include "ui/QuarloLoadingOverlay.h"

namespace {

using Json = engine::Json;

// The full path, as the peer's own handlers are keyed. The fake server's AnswerWith and Received
// take the command and its prefix apart.
constexpr const char* kPopupDataPath = "/game/pregamepopup/getPreGamePopupData";
constexpr const char* kMatchMaking = GondelGameBootController::MATCH_MAKING_SCENE;

// A table of the login's lobby ("tes"): coins buy-in 100 unless energy.
Json TableJson(int id, int multiplier, int minLevel = 1, bool special = false, int energy = 0) {
    // One entry in either case: an energy above 0 replaces the coins, so TableJson(8, 1, 1, false,
    // 2) costs 2 "EG" and no "C".
    Json buyIn = energy > 0 ? Json::array({{{"gTe", "EG"}, {"id", 0}, {"quy", energy}}})
                            : Json::array({{{"gTe", "C"}, {"id", 0}, {"quy", 100}}});
    Json table = {
        {"tId", id}, {"mLl", minLevel}, {"tPts", 100}, {"bMr", multiplier}, {"bIGs", buyIn}};
    // A regular table has no "iSl" member at all, rather than one set to 0.
    if (special)
        table["iSl"] = 1;
    return table;
}

class PreGamePopupViewsTest : public PreGamePanelsFixture {
protected:
    void SetUp() override {
        PreGamePanelsFixture::SetUp();
        engine::GameObject::Create("Experiments")->AddComponent<QuarloExperimentController>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        RegisterSceneStandIns({kMatchMaking});
        ExpectErrors({kTableSceneWithoutSocketLine});
        // The selected table is static state: an id left by an earlier test would look like a
        // match started by this one.
        GondelTableController::SelectedTableId().clear();
        // The momentum seen before: no info popup over the pre-game popup.
        engine::Prefs::Store().SetInt(MomentumPanelView::LastSeenWinStreakKey(), 1);
        // Keeps the names in the order sent, for Count. The handler writes to this fixture, so the
        // subscription must not outlive it; sent holds it.
        sent = QO::C().Analytics().OnEventSend.AddScoped([this](const AnalyticsEvent* event) {
            if (event != nullptr)
                events.push_back(event->Name);
        });
    }
    void TearDown() override {
        engine::SceneManager::UnloadScene(kMatchMaking);
        PreGamePanelsFixture::TearDown();
    }

    // Signs in again with these tables, experiments ("ab") and level.
    void LogInWith(std::vector<Json> tables, Json ab = Json::array(), int level = 5) {
        // The login answer is edited before the request goes out, since tables, experiments and
        // level all arrive with it. The tables replace the whole list of the first lobby entry, so
        // those of an earlier case are gone.
        server.EditLogin([&](Json& login) {
            login["lby"]["wds"][0]["tbs"][0]["tes"] = Json(std::move(tables));
            login["ab"] = ab;
            login["plr"]["lel"] = level;
        });
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
        User().SetLevel(level, 0, 0, false);
    }
    // An array with one entry, so that a test can push a second experiment onto it before signing
    // in.
    static Json Experiment(int id, const char* value) {
        return Json::array({Json{{"id", id}, {"vVe", value}}});
    }
    void SetGamesWon(std::optional<int32_t> won) {
        // No statistics is a state of its own and not the same as 0 games won: the popup's title
        // is empty for the first and "Level 1" for the second.
        if (!won) {
            User().SetStats(std::nullopt);
            return;
        }
        User().SetStats(UserStatsModel(0, 0, *won, *won, 0));
    }
    // The unique level of the next "getLevelData" answer, fetched now.
    void UseLevel(const char* letter, int64_t coins = 100) {
        // The answer has to be in place before the request. The frames after it let the views that
        // follow the level catch up before the test reads them.
        AnswerLevel(letter, coins);
        Await(UniqueLevelController::Instance().GetTableData(7));
        StepFrames(2);
    }
    // The server's level answer only: a login's own refresh may ask for it
    // before the test does.
    void AnswerLevel(const char* letter, int64_t coins = 100) {
        // Coins of 0 still send a "bgl" entry, with quantity 0; the cost test uses that as a level
        // without a cost.
        server.AnswerWith(UniqueLevelController::LEVEL_DATA_COMMAND,
                          FakeGameServer::Success(
                              {{"lvl", letter},
                               {"bgl", Json::array({{{"gTe", "C"}, {"id", 0}, {"quy", coins}}})},
                               {"mpr", 2},
                               {"strs", 0}}),
                          UniqueLevelController::LEVEL_DATA_PREFIX);
    }

    // The pre-game popup shown now, or null.
    PreGamePopupView* ShownPopup() const {
        // Other popups, such as the error message, can be in the same queue, so they are passed
        // over instead of taking the front one.
        for (engine::GameObject* popup : popups->Queue())
            if (auto* view = popup != nullptr ? popup->GetComponent<PreGamePopupView>() : nullptr)
                return view;
        return nullptr;
    }
    // The popup through the root's controller, for table 7 (shown and open).
    PreGamePopupView* OpenFor(int32_t tableId = 7, int32_t bet = -1) {
        // The table carries nothing but its id, and no button is involved.
        auto table = std::make_shared<LobbyTableModel>();
        table->TableId = tableId;
        // Waits for the whole flow, data included. The flow may close its own popup when the data
        // is bad, so the result can be null and callers that need the popup assert it.
        Await(root->PreGameController()->CreatePreGamePopup(table, false, bet));
        StepFrames(3);
        return ShownPopup();
    }
    // A lobby button from its shipped template on the global canvas.
    template <typename T>
    T* Button(const char* key) {
        engine::GameObject* made =
            engine::Instantiate(key, &GlobalUIView::Instance()->GameObject().Transform());
        // EXPECT, because ASSERT cannot be used in a function that returns a value. The caller
        // gets null and asserts it.
        EXPECT_NE(made, nullptr) << key;
        StepFrames(2);
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        return text ? text->GetText() : "<none>";
    }
    // Declaring this name hides the base fixture's overloads of Shown, so a plain object or a
    // component's reference does not fit here. Tests wrap the object in a Ref<GameObject> instead.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    // Null for the old popup, which has no bets, and also for a null popup, since dynamic_cast
    // passes null through. Asserting the stepper therefore covers the popup as well.
    static PreGamePopupBetsTransitionView* Stepper(PreGamePopupView* popup) {
        auto* bets = dynamic_cast<PreGamePopupWithBetsView*>(popup);
        return bets != nullptr ? bets->_preGamePopupBetsTransitionView.Get() : nullptr;
    }
    // The table ids asked for since the test began, with -1 for a request without one. Tests
    // compare the size with an earlier one and read the last entry.
    std::vector<int32_t> DataRequestTables() const {
        std::vector<int32_t> ids;
        for (const Json& body :
             server.Received(PreGameController::GET_PREGAME_DATA, "game/pregamepopup"))
            ids.push_back(body.value("tId", -1));
        return ids;
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    bool Logged(std::string_view text) { return Logs().Contains(text); }
    size_t LinesWith(std::string_view text) { return Logs().CountContaining(text); }
    // LinesWith counts a text at any log level, this one just Error lines. The difficulty test
    // needs the difference, because there the same text can come as Info.
    size_t ErrorsWith(std::string_view text) {
        size_t count = 0;
        for (const auto& line : Logs().Lines())
            count +=
                line.type == engine::LogType::Error && line.message.find(text) != std::string::npos;
        return count;
    }
    static QuarloLoadingOverlay* Overlay() { return GlobalUIView::Instance()->LoadingOverlay(); }
    // Counts since the last audio->Clear(), so a loop that expects one clip per case has to clear
    // between cases.
    int PlayedCount(const std::string& clip) const {
        const auto clips = audio->PlayedClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    static bool MatchStarted() { return engine::SceneManager::IsLoaded(kMatchMaking); }

    PointerInjector finger{[this] { Step(); }};
    // Declared before sent on purpose: members are destroyed in reverse order, so the subscription
    // ends while the vector it writes to still exists.
    std::vector<std::string> events;
    engine::ScopedSubscription sent;
};

}  // namespace

TEST_F(PreGamePopupViewsTest, TheTemplateShowsTheLevelAndTheEconomy) {
    struct Case {
        const char* name;
        const char* popupValue;  // experiment 11
        const char* economy;     // experiment 12
        std::optional<int32_t> gamesWon;
        const char* title;
        const char* panel;  // the balance panel shown
        const char* icon;   // the enter button's icon shown
    };
    // The title is the games won plus one: 9 gives "Level 10", 0 gives "Level 1". Experiment 12
    // picks the panel: "0" energy, "1" gems, "2" coins, "3" crafting tokens. The crafting token
    // economy has a panel of its own but keeps the energy icon on the enter button.
    const Case cases[] = {
        {"bets popup, energy", "0", "0", 9, "Level 10", "EnergyBalances", "EnergyIcon"},
        {"old popup, crafting tokens", "1", "3", 0, "Level 1", "CraftingTokenBalances",
         "EnergyIcon"},
        {"bets popup, gems", "0", "1", 4, "Level 5", "GemBalances", "GemIcon"},
        {"old popup, coins, no statistics", "1", "2", std::nullopt, "", "CoinBalances", "CoinIcon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json ab = Experiment(11, c.popupValue);
        // Both experiments go into one login, because a second LogInWith would replace the first
        // one's list.
        ab.push_back(Json{{"id", 12}, {"vVe", c.economy}});
        LogInWith({TableJson(7, 1), TableJson(8, 2, 3)}, ab);
        SetGamesWon(c.gamesWon);
        PreGamePopupView* popup = OpenFor();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GameObject().Name(),
                  std::string(c.popupValue) == "1" ? "PreGamePopup" : "PreGamePopupV2");
        EXPECT_TRUE(popup->InitDone());
        EXPECT_EQ(TextOf(popup->levelTitle), c.title);
        // Goes through all four panels and all three icons, so a second panel left on fails the
        // case just as a missing one does.
        for (const auto& [name, object] :
             std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>>{
                 {"EnergyBalances", popup->_balancesWithEnergyGO},
                 {"GemBalances", popup->_gemEconomybalancesGO},
                 {"CoinBalances", popup->_coinEconomybalancesGO},
                 {"CraftingTokenBalances", popup->_craftingTokenEconomyPanelGO},
                 {"EnergyIcon", popup->_entryButtonEnergyIconGO},
                 {"GemIcon", popup->_entryButtonGemIconGO},
                 {"CoinIcon", popup->_entryButtonCoinIconGO}})
            EXPECT_EQ(Shown(object), name == c.panel || name == c.icon) << name;
        // The panels show once the data is there, in either loading form.
        EXPECT_TRUE(
            Shown(engine::Ref<engine::GameObject>(&popup->_momentumPanelView->GameObject())));
        // The loading look is either the popup's own indication or the global overlay. Both must
        // be off, whichever of them this template uses.
        EXPECT_FALSE(Shown(popup->_loadingIndication));
        EXPECT_FALSE(Overlay()->GameObject().ActiveSelf());
        // ShownPopup takes the first match in the queue, so a popup left here would be checked
        // again in the next case.
        popups->RemoveAllPopups();
        StepFrames(2);
    }
}

TEST_F(PreGamePopupViewsTest, TheStepperShowsTheRegularTablesByMultiplier) {
    // Table 10 is special, table 11 above the player's level.
    LogInWith({TableJson(7, 3), TableJson(8, 1, 1, false, 2), TableJson(9, 2),
               TableJson(10, 4, 1, true), TableJson(11, 5, 9)});
    // Signed in at the default level 5, so table 11 with its minimum of 9 is left out. Table 8
    // stays although it costs energy: the kind of buy-in does not make a table special.
    PreGamePopupView* popup = OpenFor();
    ASSERT_NE(popup, nullptr);
    auto* bets = dynamic_cast<PreGamePopupWithBetsView*>(popup);
    ASSERT_NE(bets, nullptr);
    std::vector<int32_t> order;
    for (const auto& table : bets->AvailableTables())
        order.push_back(table->TableId);
    // Sorted by multiplier, not by id or by the login's order: table 8 has x1, table 9 x2 and
    // table 7 x3.
    EXPECT_EQ(order, (std::vector<int32_t>{8, 9, 7}));
    PreGamePopupBetsTransitionView* stepper = Stepper(popup);
    ASSERT_NE(stepper, nullptr);
    std::vector<std::string> shown;
    for (const auto& panel : stepper->_pregamePopupBetPanels)
        shown.push_back(TextOf(panel->_bottomTexts.at(0)));
    EXPECT_EQ(shown, (std::vector<std::string>{"x1", "x2", "x3"}));
}

TEST_F(PreGamePopupViewsTest, TheSelectedBetFollowsTheStoreTheServerAndTheMessages) {
    LogInWith({TableJson(7, 1), TableJson(8, 2), TableJson(9, 3)});
    // The view stands on a bare object without its template, because just the choice of the bet is
    // tested. InitPopup is called by hand to collect the tables.
    auto& view = engine::GameObject::Create("Bets")->AddComponent<PreGamePopupWithBetsView>();
    view.InitPopup(false);
    ASSERT_EQ(view.AvailableTables().size(), 3u);
    engine::KeyValueStore& store = engine::Prefs::Store();
    // Both keys start with the user id, so players who share a device keep separate bets.
    EXPECT_EQ(PreGamePopupWithBetsView::BetKey(), "4242PreGameBetMultiplier");
    EXPECT_EQ(PreGamePopupWithBetsView::MaxOpenBetKey(), "4242PreGameMaxOpenBet");
    // One call of AssertCurrentBetIndex. Bets are stored as zero-based indexes, while fromServer
    // and fromIms are multipliers: with the tables x1, x2 and x3, a request for 2 means step 1.
    // The stored maximum is a count of tables.
    struct Case {
        const char* name;
        std::optional<int32_t> storedBet;  // set before; none: as left
        std::optional<int32_t> storedMax;
        int32_t count;
        bool first;
        int32_t fromServer;
        int32_t fromIms;
        int32_t step;
        int32_t maxAfter;
    };
    // A message's multiplier wins over the server's, and the server's counts on a first popup
    // alone. A multiplier without a table (7) and a server value of 0 leave the stored step. When
    // there are more tables than the stored maximum (3 against 2), the step jumps to the newest,
    // 2, unless a proposal was taken, as in the first case. A stored 9 is brought back to the last
    // step, 2.
    const Case cases[] = {
        {"first popup, server 2, nothing stored", -1, 1, 3, true, 2, -1, 1, 3},
        {"second popup, server 3", std::nullopt, std::nullopt, 3, false, 3, -1, 1, 3},
        {"message asks for 3", std::nullopt, std::nullopt, 3, false, 1, 3, 2, 3},
        {"message asks for a missing multiplier", 0, std::nullopt, 3, false, 1, 7, 0, 3},
        {"stored maximum 2, now 3 tables", 0, 2, 3, false, 1, -1, 2, 3},
        {"server 0 on a first popup keeps the store", 1, 3, 3, true, 0, -1, 1, 3},
        {"stored bet past the tables", 9, 3, 3, false, 1, -1, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store. Where nothing is set, the case starts from what the one
        // before it wrote, so their order matters: the second case keeps step 1 because the first
        // stored it.
        if (c.storedBet)
            store.SetInt(PreGamePopupWithBetsView::BetKey(), *c.storedBet);
        if (c.storedMax)
            store.SetInt(PreGamePopupWithBetsView::MaxOpenBetKey(), *c.storedMax);
        EXPECT_EQ(view.AssertCurrentBetIndex(c.count, c.first, c.fromServer, c.fromIms), c.step);
        // The call also writes its result back. The default of -9 is no expected value, so a key
        // that was not written fails here.
        EXPECT_EQ(store.GetInt(PreGamePopupWithBetsView::BetKey(), -9), c.step);
        EXPECT_EQ(store.GetInt(PreGamePopupWithBetsView::MaxOpenBetKey(), -9), c.maxAfter);
    }
}

TEST_F(PreGamePopupViewsTest, TheStepperDropsBetsBeyondItsPanels) {
    LogInWith({TableJson(7, 1), TableJson(8, 2), TableJson(9, 3), TableJson(12, 4)});
    PreGamePopupView* popup = OpenFor();
    PreGamePopupBetsTransitionView* stepper = Stepper(popup);
    ASSERT_NE(stepper, nullptr);
    // Four tables fit the player, but the template has three panels, so the x4 table is dropped.
    EXPECT_EQ(stepper->Bets().size(), 3u);
    // The static_cast is sound here because Stepper found a stepper, which it does for a popup
    // with bets alone.
    auto* bets = static_cast<PreGamePopupWithBetsView*>(popup);
    // Five moves for two possible steps: those past the end must stay at index 2. The handler is
    // called directly, so no press protection swallows a move.
    for (int i = 0; i < 5; ++i)
        bets->NextButtonClicked();
    EXPECT_EQ(stepper->GetCurrentStep(), 2);
    EXPECT_FALSE(stepper->_nextButton->IsInteractable());
    EXPECT_TRUE(stepper->_prevButton->IsInteractable());
    // Index 3 would be the fourth table. It is refused with false and a log line, and the step
    // does not change.
    EXPECT_FALSE(stepper->TryMoveToSpecificBet(3));
    EXPECT_TRUE(Logged("Cant move to diff bet through panel, bad index"));
}

TEST_F(PreGamePopupViewsTest, PlayAfterMovingToTheThirdBetStartsThereWithTheChosenBoosters) {
    LogInWith({TableJson(7, 1), TableJson(8, 2), TableJson(9, 3)});
    // With a stored maximum of 3 for three tables, none counts as newly opened. With a lower one
    // the popup would open at step 2 and the two presses below would prove nothing.
    engine::Prefs::Store().SetInt(PreGamePopupWithBetsView::MaxOpenBetKey(), 3);
    engine::Prefs::Store().SetInt(PreGamePopupWithBetsView::BetKey(), 0);
    UseLevel("N");
    // Not the first popup: the server's proposal of 1 does not count.
    PreGamePopupView* popup = OpenFor();
    ASSERT_NE(popup, nullptr);
    PreGamePopupBetsTransitionView* stepper = Stepper(popup);
    ASSERT_EQ(stepper->GetCurrentStep(), 0);
    engine::GameObject* next = &stepper->_nextButton->GameObject();
    finger.Click(*next);
    StepFor(engine::Seconds(2));  // the double-click protection
    finger.Click(*next);
    EXPECT_EQ(stepper->GetCurrentStep(), 2);
    // Each move is stored at once, without waiting for play.
    EXPECT_EQ(engine::Prefs::Store().GetInt(PreGamePopupWithBetsView::BetKey(), -1), 2);
    // The first and the third booster chosen, then play.
    for (size_t slot : {2u, 0u}) {
        finger.Click(popup->_preGameBoosterPanelView->boostersHolder.at(slot)->GameObject());
        StepFor(engine::Seconds(1));
    }
    finger.Click(popup->enterGameButton->GameObject());
    StepFrames(3);
    // Step 2 is the x3 table, id 9. The id is kept as text.
    EXPECT_EQ(GondelTableController::SelectedTableId(), "9");
    EXPECT_TRUE(MatchStarted());
    EXPECT_EQ(root->PreGameController()->GetSelectedBoostersId(), (std::vector<int32_t>{1, 3}));
    // The popup is still closing after three frames, which is why its pointer can be read here.
    EXPECT_TRUE(popup->IsClosing());
    EXPECT_EQ(PlayedCount("PreGame_Play_Button"), 1);
}

TEST_F(PreGamePopupViewsTest, AFailedRequestOrNoRegularTableClosesThePopupWithTheError) {
    // What the player sees for each kind of failure: a missing table gives the general error
    // title, a dropped connection the one about the connection. A null line means that no log line
    // is checked for the case.
    struct Case {
        const char* name;
        std::vector<Json> tables;
        bool dropConnection;
        const char* title;
        const char* line;
    };
    // The dropped connection last: the peer keeps dropping from then on.
    const Case cases[] = {
        {"only special tables",
         {TableJson(7, 1, 1, true)},
         false,
         QuarloPopupsManager::ERROR_TITLE_TEXT,
         PreGamePopupWithBetsView::NO_TABLES_LINE},
        {"network failure",
         {TableJson(7, 1)},
         true,
         QuarloPopupsManager::NO_CONNECTION_TITLE_TEXT,
         nullptr},
    };
    // The enter button finds no table either; the dropped answer is the
    // client's network failure.
    ExpectErrors({PreGamePopupWithBetsView::NO_TABLES_LINE, "RoomsPanelModel is empty",
                  "Network Exception was raised during request, command: getPreGamePopupData"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogInWith(c.tables);
        if (c.dropConnection)
            peer.On("POST", kPopupDataPath,
                    [](auto&) { return TestHttpPeer::CloseWithoutAnswer(); });
        // The result is not used: by the time the flow ends, the popup may already be closing.
        OpenFor();
        // The message is made some frames after the pre-game popup fails, so the test waits for it
        // instead of looking once.
        ASSERT_TRUE(StepUntil([] { return !engine::FindObjectsOfType<MessagePopupView>().empty(); },
                              engine::Seconds(2)));
        StepFrames(3);
        EXPECT_EQ(ShownPopup(), nullptr) << "the pre-game popup is closed";
        EXPECT_FALSE(Overlay()->GameObject().ActiveSelf());
        const auto errors = engine::FindObjectsOfType<MessagePopupView>();
        // Exactly one message: the failure must not be reported twice, and the message of the case
        // before must be gone.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(TextOf(errors[0]->title), c.title);
        EXPECT_TRUE(Logged("PreGamePopupViewOnBadData Method Called"));
        if (c.line != nullptr) {
            EXPECT_TRUE(Logged(c.line));
        }
        popups->RemoveAllPopups();
        StepFrames(3);
    }
}

TEST_F(PreGamePopupViewsTest, ExternalLoadingThatNeverEndsOpensThePopupAfterTheTimeOut) {
    ExpectErrors({PreGamePopupView::LOADING_TIMEOUT_LINE});
    auto& view = engine::GameObject::Create("Popup")->AddComponent<PreGamePopupView>();
    // The popup is told to wait for a loading that nothing here will ever end, so the time-out is
    // the one way out.
    view._useExternalLoading = true;
    engine::Task<void> opening = view.OpenPopupAnimation();
    // Brackets the time-out: still waiting without the line at 4.9 seconds, opened with it within
    // the next 2.
    StepFor(engine::Seconds(4.9));
    EXPECT_FALSE(opening.Completed());
    EXPECT_FALSE(Logged(PreGamePopupView::LOADING_TIMEOUT_LINE));
    StepUntil([&] { return opening.Completed(); }, engine::Seconds(2));
    EXPECT_TRUE(opening.Completed());
    EXPECT_TRUE(Logged(PreGamePopupView::LOADING_TIMEOUT_LINE));
}

TEST_F(PreGamePopupViewsTest, TheMainButtonStartsAtOnceOrOpensThePopup) {
    struct Case {
        const char* name;
        int level;
        bool costShown;
        bool popup;
    };
    // Level 2 starts the match from the lobby and so shows the price on the button. Level 5 opens
    // the popup first, and the lobby button shows no price.
    const Case cases[] = {{"level 2: no pre-game popup", 2, true, false},
                          {"level 5: the pre-game popup", 5, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogInWith({TableJson(7, 1), TableJson(8, 2, 3)}, Json::array(), c.level);
        QO::C().FirstSessionEventSendingManager().SetIsFirstSession(true);
        UseLevel("N", 250);
        SetGamesWon(3);
        // Counted after the sign-in and the level, so that just the press can add to it.
        const size_t requests = DataRequestTables().size();
        auto* button = Button<GondelLobbyPlayEnergyButtonView>("LobbyPlayButton");
        ASSERT_NE(button, nullptr);
        // Three games won make the next level number 4.
        EXPECT_EQ(TextOf(button->_levelText), "Level 4");
        EXPECT_EQ(TextOf(button->_playText), "Play");
        EXPECT_EQ(Shown(button->_energyObject), c.costShown);
        if (c.costShown) {
            // The price comes from the unique level (250), not from the table's own buy-in of 100.
            EXPECT_EQ(TextOf(button->_entryCostText), "250");
        }
        // The buy-in takes coins: the price shows their icon, not the
        // (energy) economy's.
        EXPECT_TRUE(button->_coinIcon->ActiveSelf()) << "the buy-in's currency icon";
        EXPECT_FALSE(button->_energyIcon->ActiveSelf());
        finger.Click(button->GameObject());
        StepFrames(3);
        if (c.popup) {
            // The popup's data comes over loopback, so a fixed number of frames may not be enough.
            EXPECT_TRUE(
                PumpUntil([&] { return ShownPopup() != nullptr && ShownPopup()->InitDone(); },
                          std::chrono::seconds(10)));
        }
        EXPECT_EQ(MatchStarted(), !c.popup);
        EXPECT_EQ(ShownPopup() != nullptr, c.popup);
        // The button aims at the highest table the level allows: table 8 needs level 3, so level 2
        // gets table 7 and level 5 gets table 8.
        const int expectedTable = c.level >= 3 ? 8 : 7;
        if (c.popup) {
            // With the popup there is one data request and it names the table; without it the
            // table is selected directly and nothing is asked.
            ASSERT_EQ(DataRequestTables().size(), requests + 1);
            EXPECT_EQ(DataRequestTables().back(), expectedTable);
        } else {
            EXPECT_EQ(GondelTableController::SelectedTableId(), std::to_string(expectedTable));
            EXPECT_EQ(DataRequestTables().size(), requests);
        }
        // The pre-game button's event belongs to the actual start of a match, so opening the popup
        // sends none. The lobby's own event is sent for the press in both cases.
        EXPECT_EQ(Count(GondelPreGamePopupEnergyButtonView::PLAY_BUTTON_CLICKED_EVENT),
                  c.popup ? 0 : 1);
        EXPECT_EQ(Count(LobbyAnalyticsEventProvider::playButtonClickedEvent), 1);
        // Button, popup, scene and recorded events would all leak into the next case, where
        // MatchStarted and the counts of 1 would then be wrong.
        engine::Destroy(&button->GameObject());
        popups->RemoveAllPopups();
        engine::SceneManager::UnloadScene(kMatchMaking);
        events.clear();
        StepFrames(3);
    }
}

TEST_F(PreGamePopupViewsTest, TheFunnelEventOfTheFirstPlayIsSentOnce) {
    // Level 2 lets each press start the match without a popup in between.
    LogInWith({TableJson(7, 1)}, Json::array(), 2);
    QO::C().FirstSessionEventSendingManager().SetIsFirstSession(true);
    UseLevel("N");
    auto* button = Button<GondelLobbyPlayEnergyButtonView>("LobbyPlayButton");
    ASSERT_NE(button, nullptr);
    // The scene is unloaded after each press, so the second one starts from the lobby again. The
    // lobby event is counted twice, the funnel event once.
    for (int press = 0; press < 2; ++press) {
        finger.Click(button->GameObject());
        StepFor(engine::Seconds(2));
        engine::SceneManager::UnloadScene(kMatchMaking);
        StepFrames(2);
    }
    EXPECT_EQ(Count(LobbyAnalyticsEventProvider::playButtonClickedEvent), 2);
    EXPECT_EQ(Count(GondelPreGamePopupEnergyButtonView::PLAY_BUTTON_CLICKED_EVENT), 1);
}

TEST_F(PreGamePopupViewsTest, TheCostWaitsForTheLevelDataWithoutAnError) {
    // The login starts a level request of its own. Unless its answer is awaited first, it could
    // arrive after the model is set to null below and fill it again.
    LogInWith({TableJson(7, 1)}, Json::array(), 2);
    // The login's own level request answered, then forgotten: the button
    // starts before any level data, as in the app.
    ASSERT_TRUE(
        PumpUntil([] { return UniqueLevelController::Instance().GetUniqueLevelModel() != nullptr; },
                  std::chrono::seconds(10)));
    UniqueLevelController::Instance().SetUniqueLevelModel(nullptr);
    auto* button = Button<GondelLobbyPlayEnergyButtonView>("LobbyPlayButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(Shown(button->_energyObject));
    // Missing level data is a normal state at the start: the price is hidden and no error is
    // logged. Just a level that is there without a cost gets the line.
    EXPECT_FALSE(Logged(GondelPreGamePopupEnergyButtonView::NO_ENTRY_COST_LINE));
    UseLevel("N", 1500);
    EXPECT_TRUE(Shown(button->_energyObject));
    EXPECT_EQ(TextOf(button->_entryCostText),
              QuarloNumericFormattingExtensions::FormatAbbreviation(int64_t{1500}));
    // A level without a cost hides it again, with its line.
    ExpectErrors({GondelPreGamePopupEnergyButtonView::NO_ENTRY_COST_LINE});
    // The line is expected just before this call, so the same error during the earlier steps would
    // still fail the test.
    UseLevel("N", 0);
    EXPECT_FALSE(Shown(button->_energyObject));
    EXPECT_TRUE(Logged(GondelPreGamePopupEnergyButtonView::NO_ENTRY_COST_LINE));
}

TEST_F(PreGamePopupViewsTest, TheTableButtonOpensThePopupOrStartsAtOnceWithItsInfoLine) {
    struct Case {
        const char* name;
        int level;
        bool popup;
    };
    // Once made at level 5, the root keeps its controller: level 2 first.
    const Case cases[] = {{"without one", 2, false}, {"with a pre-game controller", 5, true}};
    // A player below the pre-game level has no controller by design: the
    // fixture fails on any Error line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the login too, because the login's own refresh can ask for the level before
        // UseLevel does.
        AnswerLevel("N");
        LogInWith({TableJson(7, 1)}, Json::array(), c.level);
        UseLevel("N");
        // The line of the first case stays in the log, so the second case checks the difference:
        // one more without a controller, none with it.
        const size_t errors = LinesWith(LobbyPlayMomentumTableButtonView::NO_CONTROLLER_LINE);
        auto* button = Button<LobbyPlayMomentumTableButtonView>("LobbyTablePlayButton");
        ASSERT_NE(button, nullptr);
        // This button shows a fixed word where the main button shows the price.
        EXPECT_EQ(TextOf(button->_entryCostText), "PLAY");
        finger.Click(button->GameObject());
        StepFrames(3);
        EXPECT_EQ(ShownPopup() != nullptr, c.popup);
        EXPECT_EQ(MatchStarted(), !c.popup);
        EXPECT_EQ(LinesWith(LobbyPlayMomentumTableButtonView::NO_CONTROLLER_LINE) - errors,
                  c.popup ? 0u : 1u);
        EXPECT_EQ(PlayedCount(LobbyPlayMomentumTableButtonView::PLAY_BUTTON_LOBBY_TABLE_CLICKED),
                  1);
        engine::Destroy(&button->GameObject());
        popups->RemoveAllPopups();
        engine::SceneManager::UnloadScene(kMatchMaking);
        // The clip is expected once per case, so the first press must not be counted again.
        audio->Clear();
        StepFrames(3);
    }
}

TEST_F(PreGamePopupViewsTest, TheDifficultyBackgroundFollowsTheUniqueLevel) {
    LogInWith({TableJson(7, 1)});
    UseLevel("N");
    auto* table = Button<LobbyPlayMomentumTableButtonView>("LobbyTablePlayButton");
    ASSERT_NE(table, nullptr);
    constexpr const char* kMissing = "failed to find matching unique level background";
    ExpectErrors({kMissing});
    // One change of level and what is left on the button after it. The steps depend on each other:
    // each starts from the background the step before it left.
    struct Step {
        const char* level;
        bool background;
        bool sameBackground;  // the one shown before stays (loaded once)
        bool errorLine;       // kMissing as an Error line
    };
    const Step steps[] = {
        {"H", true, false, false},  {"H", true, true, false},
        {"N", false, false, false},  // removed
        {"N", false, false, false},  // already default: an Info line only
        {"S", false, false, false},  // no art for super hard
        {"N", false, false, true},   // a difficulty was shown without its background
    };
    engine::GameObject* before = nullptr;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.level);
        // Errors are counted per step, because the expected line appears in the last one alone and
        // the text itself may also come as Info.
        const size_t errors = ErrorsWith(kMissing);
        UseLevel(s.level);
        StepFrames(3);
        engine::GameObject* shown = table->UniqueLevelLook()._uniqueLevelObj.Get();
        EXPECT_EQ(shown != nullptr, s.background);
        // Comparing the pointers shows that a second "H" keeps the object instead of loading an
        // equal one.
        if (s.sameBackground) {
            EXPECT_EQ(shown, before);
        }
        if (shown != nullptr) {
            EXPECT_EQ(shown->Name(), "PlayButton_HARD");
            EXPECT_EQ(&shown->Transform().Parent()->GameObject(),
                      table->_uniqueLevelBgHolder.Get());
        }
        EXPECT_EQ(ErrorsWith(kMissing), errors + (s.errorLine ? 1 : 0));
        // Moved on after the checks, so that before is the background of the previous step during
        // them.
        before = shown;
    }
    // The holder itself is empty, so the background was really taken out and not just forgotten by
    // the reference.
    EXPECT_EQ(table->_uniqueLevelBgHolder->Transform().ChildCount(), 0);
    EXPECT_TRUE(
        Logged("LobbyPlayMomentumTableButtonView - No matching play button was found for "
               "unique level: SUPER_HARD, setting default play button"));
}

TEST_F(PreGamePopupViewsTest, APopupClosedWhileItsPanelsFillEndsQuietly) {
    LogInWith({TableJson(7, 1), TableJson(8, 2, 3)});
    PreGameController* preGame = root->PreGameController();
    // The answer read, the popup closed in the same frame, just before its
    // data is shown: the momentum panel then waits a frame that the popup
    // does not live to see.
    engine::ScopedSubscription closing =
        preGame->MomentumModel()->OnDataUpdated.AddScoped([this] { popups->RemoveAllPopups(); });
    auto table = std::make_shared<LobbyTableModel>();
    table->TableId = 7;
    // The flow is kept as a task and not awaited, so that a flow that hangs on the closed popup
    // fails after ten seconds instead of blocking the test.
    engine::Task<void> flow = preGame->CreatePreGamePopup(table, false, -1);
    ASSERT_TRUE(PumpUntil([&] { return flow.Completed(); }, std::chrono::seconds(10)));
    // Extra frames for whatever still waits on the closed popup. The fixture fails on any Error
    // line, which is what makes the ending quiet.
    StepFrames(5);
    EXPECT_EQ(ShownPopup(), nullptr);
}

TEST_F(PreGamePopupViewsTest, TheTableTheDataGivesBeforeTheButtonsFirstFrameStays) {
    // Level 5: the button's own aim would be table 8.
    LogInWith({TableJson(7, 1), TableJson(8, 2, 3)});
    // Made straight from the template, without the controller, so the test decides what happens
    // before the first frame.
    engine::GameObject* made =
        engine::Instantiate(PreGamePopupABCreator::PRE_GAME_POPUP_KEY,
                            &GlobalUIView::Instance()->GameObject().Transform());
    ASSERT_NE(made, nullptr);
    auto* popup = made->GetComponent<PreGamePopupView>();
    auto table = std::make_shared<LobbyTableModel>();
    table->TableId = 7;
    // The answer shown in the frame the popup's parts first start.
    popup->UpdateButtonWithTable(table);
    StepFrames(2);
    ASSERT_NE(popup->enterGameButton->_tableModel, nullptr);
    EXPECT_EQ(popup->enterGameButton->_tableModel->TableId, 7);
}

// The balance panel of each economy shows the player's balances, live: a
// change while the popup is up reaches it.
TEST_F(PreGamePopupViewsTest, TheBalancePanelShowsThePlayersLiveBalances) {
    struct Case {
        const char* economy;  // experiment 12
        std::vector<std::pair<std::string, int64_t>> balances;
    };
    // Coins stand first in both lists, and the live change below relies on that: it raises "C" by
    // 100 from the first amount and reads the first view. The codes follow the order of the views
    // in the panel, since the lists are compared in order.
    const Case cases[] = {
        {"3", {{"C", 2500}, {"CK", 42}}},
        {"0", {{"C", 1234}, {"G", 56}, {"EG", 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.economy);
        Json ab = Experiment(11, "1");
        ab.push_back(Json{{"id", 12}, {"vVe", c.economy}});
        LogInWith({TableJson(7, 1)}, ab);
        // Set after the login, whose own balances would otherwise replace them, and before the
        // popup opens, so the first look is already right.
        for (const auto& [code, amount] : c.balances)
            User().SetBalance(code, amount);
        PreGamePopupView* popup = OpenFor();
        ASSERT_NE(popup, nullptr);
        StepFrames(2);
        std::vector<std::pair<std::string, std::string>> shown;
        // Collects the currency and text of each view found below the popup. A view of another
        // economy's panel in this list would fail the comparison.
        for (CurrencyBalanceView* view :
             popup->GameObject().GetComponentsInChildren<CurrencyBalanceView>())
            shown.emplace_back(view->CurrencyType, TextOf(view->balanceText));
        std::vector<std::pair<std::string, std::string>> expected;
        for (const auto& [code, amount] : c.balances)
            expected.emplace_back(code,
                                  QuarloNumericFormattingExtensions::FormatAbbreviation(amount));
        EXPECT_EQ(shown, expected) << "the shown panel's currencies, each at its balance";
        // Not the words of a placeholder.
        for (engine::Text* text : popup->GameObject().GetComponentsInChildren<engine::Text>())
            EXPECT_EQ(text->GetText().find("Coins  Gems"), std::string::npos);

        // In the first case the coins go from 2500 to 2600 while the popup stays open. The two
        // seconds give the view time to reach the new amount.
        User().SetBalance("C", c.balances.front().second + 100);
        StepFor(engine::Seconds(2));
        const std::vector<CurrencyBalanceView*> views =
            popup->GameObject().GetComponentsInChildren<CurrencyBalanceView>();
        ASSERT_FALSE(views.empty());
        CurrencyBalanceView* coins = views.front();
        EXPECT_EQ(TextOf(coins->balanceText), QuarloNumericFormattingExtensions::FormatAbbreviation(
                                                  c.balances.front().second + 100))
            << "a change while the popup is up";
        popups->RemoveAllPopups();
        StepFrames(2);
    }
    // Checked once after both cases: no balance view in the popup may start without its currency
    // type.
    EXPECT_EQ(Logs().CountContaining("Attempted to initialize currency view with missing type"),
              0u);
}
