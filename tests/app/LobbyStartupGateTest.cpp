// The game's lobby manager in the whole app, against the loopback peers:
// the unfinished-match question at the first Lobby ("getActiveGame" and
// what each answer leads to, the reconnect into "GameScene" included), the
// tutorial gate that sends a new player to the scene "FTUE" (its stored
// keys in the device store, its funnel events), the way back from the
// tutorial to the Lobby with the village's tutorial popup, a return to the
// Lobby, a login under maintenance and the start of the component.
#include "AppStartupFixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "cardgame/services/CameraService.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "engine/core/Destroy.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Prefs.h"
#include "gondel/lobby/GondelLobbyManager.h"
#include "gondel/lobby/manager/FakeLeaderboardTabStatus.h"
#include "gondel/lobby/manager/GondelMissionsTabStatus.h"
#include "gondel/presentation/tutorial/FTUEGameDirector.h"
#include "gondel/presentation/tutorial/FTUESummaryOverlayView.h"
#include "gondel/presentation/tutorial/FTUETransferToCraftingView.h"
#include "lobby/manager/LobbyAnimationController.h"
#include "lobby/tabs/TabStatusManager.h"
#include "missions/controller/QuarloMissionController.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/user/QuarloUserController.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/PlainCardMatchScript.h"
#include "ui/QuestionPopupView.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* USER = "1000001";
constexpr const char* NOT_SHOWING = "LD:190_FtueFail:NotShowingFtue";
constexpr const char* TEST_B = "LD:190_FtueFail:Test_B";
constexpr const char* CLOSED_QUESTION = "LD:190_FtueFail:ClosedFtueQuestion";
constexpr const char* PLAYED_ALREADY = "LD:190_FtueFail:FtuePlayedAlready";
constexpr const char* EXCEPTION_THROWN = "LD:190_FtueFail:ExceptionThrown";
constexpr const char* FTUE_START = "LD:200_FTUE_start";
constexpr const char* CRAFTING_FTUE_START = "LD:400_Crafting_FTUE_start";
constexpr const char* LOGIN_IMS_EVENT = "LD:180_Lobby_Manager_IMS_Login_Event_Triggered";
constexpr const char* NO_DEEP_LINK_CODE = "no bonus code external parameter found";

class LobbyStartupGateTest : public AppStartupFixture {
protected:
    static GondelLobbyManager* Manager() {
        const engine::Scene* active = engine::SceneManager::ActiveScene();
        if (active == nullptr || active->Name() != "Lobby")
            return nullptr;
        const auto found = engine::FindObjectsOfType<GondelLobbyManager>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    static int StoredKey(const std::string& suffix) {
        return engine::Prefs::Store().GetInt(std::string(USER) + suffix, 0);
    }
    static void StoreKey(const std::string& suffix, int value) {
        engine::Prefs::Store().SetInt(std::string(USER) + suffix, value);
    }
    static bool Active(const std::string& scene) {
        const engine::Scene* active = engine::SceneManager::ActiveScene();
        return active != nullptr && active->Name() == scene;
    }
    static bool LobbyShown() {
        LobbyAnimationController* animation = LobbyAnimationController::Instance();
        return animation != nullptr && animation->LobbyShown();
    }
    // The tutorial's events of the first session, in the order sent.
    std::vector<std::string> TutorialEvents() const {
        std::vector<std::string> found;
        for (const std::string& name : Funnel())
            if (name.rfind("LD:190", 0) == 0 || name.rfind("LD:200", 0) == 0)
                found.push_back(name);
        return found;
    }
    size_t ActiveGameChecks() const {
        return server.Received("getActiveGame", "game/status").size();
    }
    void AnswerActiveGame(engine::Json answer) {
        server.AnswerWith("getActiveGame", std::move(answer), "game/status");
    }
    std::vector<std::string> ErrorsWith(const std::string& text) {
        std::vector<std::string> found;
        for (const auto& line : Logs().Lines())
            if (line.type == engine::LogType::Error && line.message.find(text) != std::string::npos)
                found.push_back(line.message);
        return found;
    }
    // No Warn line of the lobby's start-up (the fixture fails on any Error).
    void ExpectNoLobbyWarnings() {
        for (const auto& line : Logs().Lines())
            if (line.type == engine::LogType::Warning)
                EXPECT_TRUE(line.message.find("Lobby") == std::string::npos &&
                            line.message.find("FTUE") == std::string::npos &&
                            line.message.find("term") == std::string::npos)
                    << line.message;
    }
    // Boots to the first Lobby and lets its gate run.
    void BootToLobby() {
        Boot();
        ASSERT_TRUE(ReachLobby());
        StepFor(engine::Seconds(1));
    }
    QuestionPopupView* AwaitQuestion() {
        QuestionPopupView* popup = nullptr;
        PumpForGameTime(
            [&] {
                const auto found = engine::FindObjectsOfType<QuestionPopupView>();
                popup = found.empty() ? nullptr : found.front();
                return popup != nullptr && !popup->IsAnimating();
            },
            40s);
        return popup;
    }
};

// --- the unfinished match ------------------------------------------------------

struct ActiveGameCase {
    const char* name;
    engine::Json answer;    // the answer object; null: no answer at all
    const char* errorLine;  // the Error line logged, or nullptr for none
};

class ActiveGameAnswerTest : public LobbyStartupGateTest,
                             public testing::WithParamInterface<ActiveGameCase> {};

// Every answer that names no unfinished match leaves the player in the
// Lobby, with the in-app-message event "1" and the tutorial gate; only the
// answers the Lobby cannot read say so in an Error line.
TEST_P(ActiveGameAnswerTest, NoUnfinishedMatchShowsTheLobby) {
    const ActiveGameCase& c = GetParam();
    if (c.errorLine != nullptr)
        ExpectErrors({c.errorLine});
    // The REST client's own lines for a dropped request.
    if (c.answer.is_null())
        ExpectErrors({"Network Exception was raised during request, command: getActiveGame"});
    if (c.answer.is_null())
        peer.On("POST", FakeGameServer::PathOf("getActiveGame", "game/status"),
                [](const TestHttpPeer::Request&) { return TestHttpPeer::CloseWithoutAnswer(); });
    else
        AnswerActiveGame(c.answer);
    ASSERT_NO_FATAL_FAILURE(BootToLobby());

    if (!c.answer.is_null())
        EXPECT_EQ(ActiveGameChecks(), 1u);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_FALSE(Manager()->HasActiveGame());
    EXPECT_TRUE(Active("Lobby"));
    EXPECT_TRUE(PumpForGameTime([] { return LobbyShown(); }, 20s)) << "the entry animation";
    EXPECT_EQ(Count(LOGIN_IMS_EVENT), 1) << "the in-app-message event \"1\"";
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{NOT_SHOWING});
    EXPECT_EQ(LinesWith(NO_DEEP_LINK_CODE).size(), 1u) << "the deep-link claim ran once";
    const std::vector<std::string> checkErrors = ErrorsWith("active game");
    const std::vector<std::string> serverErrors = ErrorsWith("Server returned error");
    if (c.errorLine == nullptr) {
        EXPECT_TRUE(checkErrors.empty() && serverErrors.empty())
            << testing::PrintToString(checkErrors) << testing::PrintToString(serverErrors);
    } else {
        EXPECT_EQ(ErrorsWith(c.errorLine).size(), 1u) << c.errorLine;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ActiveGameAnswerTest,
    testing::Values(ActiveGameCase{"NoMatchError", FakeGameServer::Failure(1, "no game"), nullptr},
                    ActiveGameCase{"OtherError",
                                   {{"sts", "F"}, {"eNr", 5}, {"eMe", "server busy"}},
                                   "Server returned error 5: server busy"},
                    ActiveGameCase{"TableWithoutGame",
                                   FakeGameServer::Success({{"tId", 57}, {"gId", 0}}), nullptr},
                    ActiveGameCase{"GameWithoutTable",
                                   FakeGameServer::Success({{"tId", 0}, {"gId", 3}}), nullptr},
                    ActiveGameCase{"NoAnswer", nullptr,
                                   "Failed to fetch active game data, response is null."}),
    [](const testing::TestParamInfo<ActiveGameCase>& info) { return info.param.name; });

// An unfinished match: the start-up screen goes, "Reconnecting to game"
// shows over the Lobby and closes when "GameScene" comes up; neither the
// tutorial gate nor the deep-link claim nor event "1" runs.
TEST_F(LobbyStartupGateTest, AnUnfinishedMatchReconnectsToItsTable) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1280, 720);
    ASSERT_NE(renderer, nullptr);
    AnswerActiveGame(FakeGameServer::Success({{"tId", 57}, {"gId", 3}}));
    server.AddLobbyTable(57);
    PlainCardMatchScript script(1000001, "peer-login-token");
    script.Install(tcp);
    script.AlsoServeTable(57);
    Boot();
    MessagePopupView* popup = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            for (MessagePopupView* shown : Popups())
                if (shown->message && shown->message->GetText() == "Reconnecting to game")
                    popup = shown;
            return popup != nullptr;
        },
        120s));
    EXPECT_EQ(popup->title->GetText(), "Reconnecting");
    // The frame the popup is up in: the match scene follows in the next.
    EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                   "lobby-reconnect.png"));
    EXPECT_FALSE(popup->closeButton && popup->closeButton->ActiveSelf());
    EXPECT_FALSE(popup->button && popup->button->GameObject().ActiveInHierarchy());
    GlobalUIView* globalUI = GlobalUIView::Instance();
    ASSERT_NE(globalUI, nullptr);
    EXPECT_TRUE(PumpForGameTime(
        [globalUI] {
            engine::CanvasGroup* screen = globalUI->startupScreen.Get();
            return screen == nullptr || !screen->GameObject().ActiveInHierarchy() ||
                   screen->Alpha() == 0.0f;
        },
        20s))
        << "the start-up screen is hidden";

    ASSERT_TRUE(PumpForGameTime([] { return Active("GameScene"); }, 120s));
    EXPECT_TRUE(PumpForGameTime([] { return Popups().empty(); }, 40s))
        << "closed on the scene change";
    // The match scene asks the game server for the match at table 57.
    ASSERT_TRUE(PumpForGameTime([this] { return !tcp.Received("L1").empty(); }, 40s));
    EXPECT_NE(tcp.Received("L1").front().find(",57,"), std::string::npos)
        << tcp.Received("L1").front();
    StepFor(engine::Seconds(3));
    EXPECT_TRUE(Active("GameScene")) << "the match at that table goes on";
    tcp.Stop();
    EXPECT_EQ(ActiveGameChecks(), 1u);
    EXPECT_TRUE(TutorialEvents().empty()) << testing::PrintToString(TutorialEvents());
    EXPECT_TRUE(LinesWith(NO_DEEP_LINK_CODE).empty()) << "no deep-link claim";
    EXPECT_EQ(Count(LOGIN_IMS_EVENT), 0) << "no in-app-message event \"1\"";
    EXPECT_EQ(StoredKey("FTUE"), 0);
}

// A failing check that throws is treated as no unfinished match: the
// funnel says so once, an Error line names it, and the Lobby is shown.
class ThrowingCheckLobbyManager : public GondelLobbyManager {
protected:
    engine::Task<int32_t> UserHasActiveGame() override {
        throw std::runtime_error("check refused");
    }
};

TEST_F(LobbyStartupGateTest, ACheckThatThrowsStillShowsTheLobby) {
    ExpectErrors({"check refused"});
    engine::ScopedSubscription swap =
        engine::SceneManager::SceneLoaded().AddScoped([](engine::Scene& scene, engine::LoadMode) {
            if (scene.Name() != "Lobby")
                return;
            for (GondelLobbyManager* shipped : engine::FindObjectsOfType<GondelLobbyManager>()) {
                if (dynamic_cast<ThrowingCheckLobbyManager*>(shipped) != nullptr)
                    continue;
                shipped->SetEnabled(false);
                auto& host = shipped->GameObject().AddComponent<ThrowingCheckLobbyManager>();
                host.raycastBlocker = shipped->raycastBlocker;
                host._gameFeaturesMap = shipped->_gameFeaturesMap;
                engine::Destroy(shipped);
            }
        });
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    EXPECT_EQ(Count(EXCEPTION_THROWN), 1);
    EXPECT_EQ(ErrorsWith("check refused").size(), 1u);
    EXPECT_TRUE(PumpForGameTime([] { return LobbyShown(); }, 20s)) << "the lobby is shown";
    EXPECT_FALSE(Active("GameScene"));
}

// A deep link that arrives while the Lobby is open claims its bonus code at
// once and shows the game's reward popup.
TEST_F(LobbyStartupGateTest, ADeepLinkWhileTheLobbyIsOpenClaimsItsBonus) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const size_t claims = server.Received("claimBonusPrize").size();
    device::Services::Current().System->OnDeepLink.Invoke("https://gondel.example/open?bc=CODE7");
    ASSERT_TRUE(PumpForGameTime(
        [&] { return server.Received("claimBonusPrize").size() == claims + 1; }, 40s));
    EXPECT_NE(server.Received("claimBonusPrize").back().dump().find("CODE7"), std::string::npos)
        << server.Received("claimBonusPrize").back().dump();
    EXPECT_TRUE(PumpForGameTime(
        [] {
            QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
            return popups != nullptr && popups->GetTopPopupName().find(
                                            "GondelDeepLinkBonusAwardedPopup") != std::string::npos;
        },
        40s));
}

// --- the tutorial gate -------------------------------------------------------

struct GateCase {
    const char* name;
    int variant;        // the stored "FTUE_ABTest"
    int tutorialKey;    // the stored "FTUE" before the start-up
    int force;          // the stored "FTUE_ForceTest"
    bool neverPlayed;   // level 1 without experience
    bool craftingDone;  // the village's tutorial completed
    const char* event;  // the one tutorial event sent, or nullptr
    bool loadsFtue;
};

class TutorialGateTest : public LobbyStartupGateTest,
                         public testing::WithParamInterface<GateCase> {};

TEST_P(TutorialGateTest, TheGateSendsOneOutcome) {
    const GateCase& c = GetParam();
    StoreKey("FTUE_ABTest", c.variant);
    StoreKey("FTUE", c.tutorialKey);
    StoreKey("FTUE_ForceTest", c.force);
    if (!c.neverPlayed)
        server.SetPlayer("xp", 4);
    if (!c.craftingDone)
        crafting.SetPeerTutorialPending();
    int keyAtLoad = -1;
    engine::ScopedSubscription loads = engine::SceneManager::SceneLoaded().AddScoped(
        [&keyAtLoad](engine::Scene& scene, engine::LoadMode) {
            if (scene.Name() == "FTUE")
                keyAtLoad = StoredKey("FTUE");
        });
    Boot();
    ASSERT_TRUE(ReachLobby());

    if (c.loadsFtue) {
        ASSERT_TRUE(PumpForGameTime([] { return Active("FTUE"); }, 80s));
        EXPECT_FALSE(engine::SceneManager::IsLoaded("Lobby")) << "loaded alone";
        EXPECT_EQ(keyAtLoad, 1) << "stored before the tutorial";
        EXPECT_EQ(StoredKey("FTUE"), 1);
    } else if (c.event == nullptr) {
        // The question: nothing decided yet.
        QuestionPopupView* question = AwaitQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->question->GetText(), "Learn to play with a short first game?");
        EXPECT_EQ(StoredKey("FTUE"), c.tutorialKey);
    } else {
        EXPECT_TRUE(PumpForGameTime([] { return LobbyShown(); }, 20s)) << "the lobby is shown";
        EXPECT_TRUE(Active("Lobby"));
        EXPECT_EQ(StoredKey("FTUE"), c.tutorialKey);
    }
    StepFor(engine::Seconds(1));
    const std::vector<std::string> expected =
        c.event != nullptr ? std::vector<std::string>{c.event} : std::vector<std::string>{};
    EXPECT_EQ(TutorialEvents(), expected);
    EXPECT_EQ(StoredKey("FTUE_ABTest"), c.variant) << "never written";
    EXPECT_EQ(StoredKey("FTUE_ForceTest"), c.force) << "never written";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TutorialGateTest,
    testing::Values(GateCase{"NewPlayer", 0, 0, 0, true, false, FTUE_START, true},
                    GateCase{"NewPlayerKeySet", 0, 1, 0, true, false, PLAYED_ALREADY, false},
                    GateCase{"PlayedBefore", 0, 0, 0, false, false, NOT_SHOWING, false},
                    GateCase{"VillageTutorialDone", 0, 0, 0, true, true, NOT_SHOWING, false},
                    GateCase{"VariantC", 2, 0, 0, true, false, NOT_SHOWING, false},
                    GateCase{"ForcedForAPlayer", 0, 0, 1, false, true, FTUE_START, true},
                    GateCase{"ForcedVariantC", 2, 0, 1, false, true, TEST_B, false},
                    GateCase{"VariantBKeySet", 1, 1, 0, true, false, TEST_B, false},
                    GateCase{"VariantBAsks", 1, 0, 0, true, false, nullptr, false},
                    GateCase{"ForcedVariantBAsks", 1, 0, 1, false, true, nullptr, false}),
    [](const testing::TestParamInfo<GateCase>& info) { return info.param.name; });

// Variant B's question declined: the lobby shows, the tutorial key stays 0.
TEST_F(LobbyStartupGateTest, ADeclinedQuestionShowsTheLobbyAndKeepsTheKey) {
    StoreKey("FTUE_ABTest", 1);
    crafting.SetPeerTutorialPending();
    Boot();
    ASSERT_TRUE(ReachLobby());
    QuestionPopupView* question = AwaitQuestion();
    ASSERT_NE(question, nullptr);
    engine::Transform* decline = question->Transform().FindDeepChild("DeclineButton");
    ASSERT_NE(decline, nullptr);
    finger.Click(decline->GameObject());
    EXPECT_TRUE(PumpForGameTime([] { return LobbyShown(); }, 40s)) << "the lobby is shown";
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(Active("Lobby"));
    EXPECT_EQ(StoredKey("FTUE"), 0);
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{CLOSED_QUESTION});
}

// The new player's road as a person meets it: the tutorial instead of the
// Lobby, its summary's "continue" back to the Lobby, where the village's
// tutorial popup opens at crafting level 1; the second gate finds the key
// set and sends nothing, since the tutorial's start was sent.
TEST_F(LobbyStartupGateTest, ANewPlayerGoesThroughTheTutorialToTheVillagePopup) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1280, 720);
    ASSERT_NE(renderer, nullptr);
    crafting.SetPeerTutorialPending();
    server.EditLogin([](engine::Json& login) {
        login["ab"] = engine::Json::array({{{"id", 5}, {"vVe", "BACK_TO_LOBBY"}}});
    });
    Boot();
    ASSERT_TRUE(PumpForGameTime([] { return Active("FTUE"); }, 240s));
    EXPECT_EQ(StoredKey("FTUE"), 1);
    EXPECT_EQ(Count(CRAFTING_FTUE_START), 0) << "no village popup before the tutorial";
    FTUEGameDirector* director = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            const auto found = engine::FindObjectsOfType<FTUEGameDirector>();
            director = found.size() == 1 ? found.front() : nullptr;
            return director != nullptr;
        },
        40s));
    StepFor(engine::Seconds(1));

    // The summary as the tutorial shows it after its win declaration.
    ASSERT_TRUE(director->summaryPopup);
    engine::GameObject* overlay = director->summaryPopup->Instantiate(
        CameraService::CurrentCanvasTransform(RenderModeType::Default));
    ASSERT_NE(overlay, nullptr);
    StepFor(engine::Seconds(1));
    auto* summary = overlay->GetComponent<FTUESummaryOverlayView>();
    ASSERT_NE(summary, nullptr);
    ASSERT_EQ(summary->buttonText->GetText(), "continue");
    finger.Click(summary->button->GameObject());

    ASSERT_TRUE(ReachLobby());
    FTUETransferToCraftingView* popup = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            popup = QueuedPopup<FTUETransferToCraftingView>();
            return popup != nullptr && !popup->IsAnimating();
        },
        80s));
    StepFor(engine::Seconds(0.5));
    EXPECT_EQ(QuarloCraftingModel::Instance().CraftingLevel, 1);
    EXPECT_EQ(Count(CRAFTING_FTUE_START), 1);
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{FTUE_START})
        << "the second gate's outcome is blocked by the tutorial's start";
    EXPECT_EQ(ActiveGameChecks(), 1u) << "the return to the Lobby asks nothing";
    EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                   "lobby-ftue-gate.png"));
    ExpectNoLobbyWarnings();
}

// The village's tutorial popup comes with the Lobby only at crafting level
// 1; the gate is closed by a tutorial key already set.
class VillagePopupTest : public LobbyStartupGateTest, public testing::WithParamInterface<int> {};

TEST_P(VillagePopupTest, OnlyAtCraftingLevelOne) {
    const int level = GetParam();
    StoreKey("FTUE", 1);
    crafting.SetPeerTutorialPending(level);
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    StepFor(engine::Seconds(1));
    EXPECT_EQ(QuarloCraftingModel::Instance().CraftingLevel, level);
    const bool shown = QueuedPopup<FTUETransferToCraftingView>() != nullptr;
    EXPECT_EQ(shown, level == 1);
    EXPECT_EQ(Count(CRAFTING_FTUE_START), level == 1 ? 1 : 0);
    EXPECT_EQ(TutorialEvents(), std::vector<std::string>{PLAYED_ALREADY});
}

INSTANTIATE_TEST_SUITE_P(Levels, VillagePopupTest, testing::Values(1, 2));

// --- a return, maintenance and the component's start ------------------------------

// Back in the Lobby: no second unfinished-match question, no second start
// of the battle pass, no village popup above crafting level 1.
TEST_F(LobbyStartupGateTest, AReturnAsksNothingAgain) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const size_t passPlans = battlePass.Received(FakeBattlePassServer::GET_PLAN).size();
    ASSERT_EQ(ActiveGameChecks(), 1u);
    // A view's back-to-lobby flow: the platform's missions flow would run it.
    QuarloMissionController* missions = QuarloMissionController::Instance();
    ASSERT_NE(missions, nullptr);
    int missionFlows = 0;
    const auto flow =
        std::make_shared<const std::function<engine::Task<void>(const QuarloGoodsList&)>>(
            [&missionFlows](const QuarloGoodsList&) {
                ++missionFlows;
                return engine::CompletedTask();
            });
    missions->AddFlowViewTask(flow);

    ASSERT_NE(engine::SceneManager::LoadScene("Lobby"), nullptr);
    ASSERT_TRUE(ReachLobby());
    StepFor(engine::Seconds(2));
    EXPECT_EQ(LobbyManager::State(), LobbyManagerState::ReturnToLobby);
    EXPECT_EQ(ActiveGameChecks(), 1u);
    EXPECT_EQ(battlePass.Received(FakeBattlePassServer::GET_PLAN).size(), passPlans);
    EXPECT_EQ(missionFlows, 1)
        << "only the return flow plays the missions, with its own rewards; the platform's does not";
    missions->RemoveFlowViewTask(flow);
    EXPECT_EQ(QueuedPopup<FTUETransferToCraftingView>(), nullptr);
    EXPECT_EQ(Count(CRAFTING_FTUE_START), 0);
    EXPECT_EQ(Count(LOGIN_IMS_EVENT), 1) << "only the first entry";
    ExpectNoLobbyWarnings();
}

// A login answer under maintenance: a Lobby that comes up with it starts
// none of its features and fires no event.
TEST_F(LobbyStartupGateTest, MaintenanceStartsNothing) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    engine::Json login = server.Login();
    login["mae"] = {{"mTe", 1}};
    QuarloUserController::Instance()->SignInWithoutRequest(
        Response(ResponseStatus::Success, std::make_shared<engine::Json>(login)));
    const size_t featuresDone = Logs().CountContaining("Lobby features initialized.");
    const size_t imsBefore = imsEvents.size();
    const int done = lobbiesDone;

    ASSERT_NE(engine::SceneManager::LoadScene("Lobby"), nullptr);
    ASSERT_TRUE(PumpForGameTime([] { return Manager() != nullptr; }, 40s));
    StepFor(engine::Seconds(3));
    EXPECT_EQ(Logs().CountContaining("Lobby features initialized."), featuresDone);
    EXPECT_EQ(imsEvents.size(), imsBefore);
    EXPECT_EQ(lobbiesDone, done);
    EXPECT_EQ(ActiveGameChecks(), 1u);
}

// The start: the screen may sleep again, one finger only, the game's tab
// statuses; an app reload stops every sound.
TEST_F(LobbyStartupGateTest, TheStartSetsTheDeviceAndAReloadStopsTheSound) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    EXPECT_NE(
        std::find(device.Calls().begin(), device.Calls().end(), "System.SetScreenSleep(System)"),
        device.Calls().end())
        << testing::PrintToString(device.Calls());
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_NE(std::dynamic_pointer_cast<GondelMissionsTabStatus>(
                  TabStatusManager::GetTabStatus("Missions")),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<FakeLeaderboardTabStatus>(
                  TabStatusManager::GetTabStatus("Leaderboard")),
              nullptr);
    ASSERT_NE(GondelLobbyManager::Instance(), nullptr);
    EXPECT_EQ(GondelLobbyManager::Instance(), Manager());
    ASSERT_TRUE(audio->IsPlaying("LobbyMusic"));

    // A sound the Lobby's own leaving does not stop.
    QO::C().Audio()->PlayMusic("GameplayMusic", true);
    ASSERT_TRUE(PumpForGameTime([this] { return audio->IsPlaying("GameplayMusic"); }, 20s));
    // What still plays once the reload has loaded "Loader", before the next
    // Lobby could stop anything.
    QuarloReloadController& reload = QO::C().Get<QuarloReloadController>();
    std::optional<bool> playingAtReload;
    engine::ScopedSubscription reloaded =
        reload.OnReload.AddScoped([&] { playingAtReload = audio->IsPlaying("GameplayMusic"); });
    reload.Reload("test");
    ASSERT_TRUE(PumpForGameTime([&] { return playingAtReload.has_value(); }, 40s));
    EXPECT_FALSE(*playingAtReload) << "the reload stops every sound";
}

}  // namespace
