// The platform's lobby manager in the running app: the shipped Lobby scene
// after the whole start-up against the loopback game server and its feature
// servers (as gondel-peer answers them), with the real popups manager, the
// real tracking controller and the recorded audio.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/AppStartupFixture.h"
#include "crafting/controllers/QuarloCraftingController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/storage/ProgramFolder.h"
#include "lobby/LobbyManagerFixture.h"
#include "lobby/manager/LobbyAnimationController.h"
#include "lobby/tabs/TabsPanelView.h"
#include "missions/model/QuarloMissionsModel.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

using namespace std::chrono_literals;

class LobbyManagerFlowTest : public AppStartupFixture {
protected:
    void SetUp() override {
        AppStartupFixture::SetUp();
        if (!engine::SceneManager::IsRegistered("Elsewhere"))
            engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
        energyReady = EnergyRechargeController::OnEnergySystemInitialized().AddScoped(
            [this] { ++energyInitializations; });
        animEnter =
            LobbyAnimationController::OnLobbyAnimEnter().AddScoped([this] { ++enterAnims; });
        animExit = LobbyAnimationController::OnLobbyAnimExit().AddScoped([this] { ++exitAnims; });
        // The shipped Lobby carries the game's manager; these are the
        // platform's tests: it gives way, before it starts, to MakeManager's.
        swap = engine::SceneManager::SceneLoaded().AddScoped([this](engine::Scene& scene,
                                                                    engine::LoadMode) {
            if (scene.Name() != "Lobby")
                return;
            for (QuarloLobbyManager* shipped : engine::FindObjectsOfType<QuarloLobbyManager>()) {
                shipped->SetEnabled(false);
                QuarloLobbyManager& host = MakeManager(shipped->GameObject());
                host.raycastBlocker = shipped->raycastBlocker;
                host._gameFeaturesMap = shipped->_gameFeaturesMap;
                engine::Destroy(shipped);
            }
        });
    }
    virtual QuarloLobbyManager& MakeManager(engine::GameObject& object) {
        return object.AddComponent<QuarloLobbyManager>();
    }

    size_t Requests(const char* command, const char* prefix) const {
        return server.Received(command, prefix).size();
    }
    size_t Tracked(int eventId) const {
        size_t n = 0;
        for (const auto& body : server.Received("trackEvent"))
            n += body.value("eId", 0) == eventId ? 1 : 0;
        return n;
    }
    size_t WarnLinesWith(const std::string& text) {
        size_t n = 0;
        for (const auto& line : Logs().Lines())
            n += line.type == engine::LogType::Warning &&
                         line.message.find(text) != std::string::npos
                     ? 1
                     : 0;
        return n;
    }
    // A match takes the player out of the Lobby, and back.
    void LeaveLobby() {
        ASSERT_NE(engine::SceneManager::LoadScene("Elsewhere"), nullptr);
        Step();
    }
    bool ReturnToLobby() {
        LeaveLobby();
        return engine::SceneManager::LoadScene("Lobby") != nullptr && ReachLobby();
    }
    QuarloPopupsManager& Popups() { return *QuarloPopupsManager::Instance(); }
    // A message popup on screen, as any flow shows one.
    bool ShowPopup() {
        auto shown = Popups().ShowMessagePopup("Hello", std::nullopt, std::nullopt,
                                               QuarloPopupAddMode::AddToQueueEnd, {}, {}, true,
                                               true, false, false, "");
        return PumpUntil([&] { return shown.Completed() && Popups().ShownPopups() > 0; }, 5s);
    }
    bool CloseAllPopups() {
        Popups().ClosePopup(nullptr);
        return PumpUntil([&] { return Popups().ShownPopups() == 0; }, 5s);
    }
    static std::string InterfaceState() {
        LobbyAnimationController* controller = LobbyAnimationController::Instance();
        if (controller == nullptr)
            return "none";
        engine::Animator* animator = controller->GameObject().GetComponent<engine::Animator>();
        for (const char* state : {"Idle", "Entry", "Shown", "Exit", "Hidden"})
            if (animator->GetCurrentStateInfo(0).IsName(state))
                return state;
        return "other";
    }

    int energyInitializations = 0;
    int enterAnims = 0;
    int exitAnims = 0;
    engine::ScopedSubscription energyReady;
    engine::ScopedSubscription animEnter;
    engine::ScopedSubscription animExit;
    engine::ScopedSubscription swap;
};

// A first entry creates every feature from the login answer and asks its
// servers; the lobby plays its music and reads the unlockable features.
TEST_F(LobbyManagerFlowTest, AFirstEntryStartsEveryFeatureFromTheLogin) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(LobbyManager::GetState(), LobbyManagerState::LobbyInitializedPostLogin);

    EnergyRechargeController* energy = EnergyRechargeController::Instance();
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->HostUrl(), peer.BaseUrl());
    EXPECT_EQ(energy->NotificationId(), 33);
    EXPECT_EQ(energyInitializations, 1);

    // The pass loads in the background.
    ASSERT_NE(QuarloBattlePassController::Instance(), nullptr);
    EXPECT_TRUE(PumpUntil(
        [&] { return Requests(FakeBattlePassServer::GET_PROGRESS, FakeBattlePassServer::PREFIX); },
        10s));

    // The crafting data came, then the village was placed in the Lobby.
    EXPECT_EQ(Requests(FakeCraftingServer::PLAN, FakeCraftingServer::PREFIX), 1u);
    QuarloCraftingController* craftingController = QuarloCraftingController::Instance();
    ASSERT_NE(craftingController, nullptr);
    ASSERT_NE(craftingController->VillageInstance(), nullptr);
    EXPECT_EQ(craftingController->VillageInstance()->Scene()->Name(), "Lobby");

    // Missions from the login's "msns", without asking the server.
    ASSERT_NE(QuarloMissionController::Instance(), nullptr);
    EXPECT_EQ(QuarloMissionsModel::Instance().TimerOverMaxRandomDelayInSeconds(), 5.0f);
    EXPECT_EQ(LinesWith("Found " + std::to_string(FakeMissionsServer::SampleMissions(0).size()) +
                        " missions")
                  .size(),
              1u);
    EXPECT_EQ(Requests(FakeMissionsServer::GET_MISSIONS, ""), 0u);

    // The race's plan, then its progress.
    ASSERT_NE(QuarloRaceController::Instance(), nullptr);
    EXPECT_EQ(Requests(FakeRaceServer::GET_PLANS, FakeRaceServer::PREFIX), 1u);
    EXPECT_EQ(Requests(FakeRaceServer::GET_PROGRESS, FakeRaceServer::PREFIX), 1u);

    // "jFs" with the scene's game features: missions and pass from level 1.
    UnlockableFeaturesController& features = UnlockableFeaturesController::Instance();
    EXPECT_TRUE(features.IsInitialized());
    EXPECT_TRUE(features.HasFeature("Missions"));
    EXPECT_TRUE(features.HasFeature("BattlePass"));
    EXPECT_EQ(features.GetFeatureNameFromId(100), "Crown");
    EXPECT_EQ(features.GetFeatureNameFromId(109), "GoldenDrawFour");

    bool music = false;
    for (const auto& event : audio->Events())
        music |= event.op == RecordingAudio::Op::Play && event.clip == "LobbyMusic" && event.loop;
    EXPECT_TRUE(music);
    // Without tracking event 3 the lobby does not ask for 4.
    EXPECT_EQ(LinesWith("Tracking event 4 not asked for: event 3 has not fired.").size(), 1u);
    EXPECT_EQ(Tracked(4), 0u);
}

// The lobby's energy counts down from the login's "eny" and claims its
// recharge on the "Energy" host.
TEST_F(LobbyManagerFlowTest, TheLobbysEnergyClaimsItsRechargeOnTheEnergyHost) {
    // The peer's player: 20 energy, +1 below 30; the next recharge soon.
    server.EditLogin([](engine::Json& login) { login["eny"]["ttl"] = 2; });
    Boot();
    ASSERT_TRUE(ReachLobby());
    StepFor(3500ms);
    ASSERT_TRUE(PumpUntil([&] { return QO::M().User()->GetBalance("EG") == 21; }, 20s));
    EXPECT_EQ(server.Received("claimEnergy").size(), 1u);
    EXPECT_TRUE(PumpUntil([&] { return TopBar("Energy") == "21"; }, 5s));
}

// A return from a match makes no new controllers: only the race progress is
// fetched and the village placed again; no login event; the start-up
// screen is hidden again.
TEST_F(LobbyManagerFlowTest, AReturnRefreshesOnlyTheRaceProgressAndTheVillage) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    EnergyRechargeController* energy = EnergyRechargeController::Instance();
    QuarloBattlePassController* battlePass = QuarloBattlePassController::Instance();
    QuarloMissionController* missionsController = QuarloMissionController::Instance();
    QuarloRaceController* raceController = QuarloRaceController::Instance();
    engine::Ref<engine::GameObject> village(
        QuarloCraftingController::Instance()->VillageInstance());
    ASSERT_NE(village.Get(), nullptr);
    const size_t loginEvents = LinesWith("Unknown IMS event: 1").size();
    EXPECT_EQ(loginEvents, 1u);

    LeaveLobby();
    EXPECT_EQ(LobbyManager::GetState(), LobbyManagerState::ReturnToLobby);
    GlobalUIView::Instance()->ToggleStartupScreen(true, false);
    ASSERT_NE(engine::SceneManager::LoadScene("Lobby"), nullptr);
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(LobbyManager::GetState(), LobbyManagerState::ReturnToLobby);

    EXPECT_EQ(EnergyRechargeController::Instance(), energy);
    EXPECT_EQ(energyInitializations, 1);
    EXPECT_EQ(QuarloBattlePassController::Instance(), battlePass);
    EXPECT_EQ(QuarloMissionController::Instance(), missionsController);
    EXPECT_EQ(QuarloRaceController::Instance(), raceController);
    EXPECT_EQ(Requests(FakeRaceServer::GET_PLANS, FakeRaceServer::PREFIX), 1u);
    EXPECT_EQ(Requests(FakeRaceServer::GET_PROGRESS, FakeRaceServer::PREFIX), 2u);
    EXPECT_EQ(Requests(FakeCraftingServer::PLAN, FakeCraftingServer::PREFIX), 1u);
    EXPECT_EQ(village.Get(), nullptr) << "the first village went with its scene";
    ASSERT_NE(QuarloCraftingController::Instance()->VillageInstance(), nullptr);
    EXPECT_EQ(LinesWith("Unknown IMS event: 1").size(), loginEvents);
    EXPECT_EQ(Count("LD:180_Lobby_Manager_IMS_Login_Event_Triggered"), 1);
    GlobalUIView* globalUI = GlobalUIView::Instance();
    EXPECT_TRUE(PumpUntil([&] { return globalUI->startupScreen->Alpha() == 0.0f; }, 2s));
}

// A reload and login repeat the first entry; the race's second set-up only
// warns and a missions controller that exists is kept.
TEST_F(LobbyManagerFlowTest, AReloadAndLoginRepeatTheFirstEntry) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    QuarloMissionController* missionsController = QuarloMissionController::Instance();
    ASSERT_TRUE(PumpUntil(
        [&] { return Requests(FakeBattlePassServer::GET_PLAN, FakeBattlePassServer::PREFIX); },
        10s));

    QO::C().Get<QuarloReloadController>().Reload("Session Timeout");
    ASSERT_TRUE(PumpUntil([&] { return Count("Bootstrapper:Done") == 2; }, 30s));
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(lobbiesDone, 2);
    EXPECT_EQ(LobbyManager::GetState(), LobbyManagerState::LobbyInitializedPostLogin);
    EXPECT_EQ(energyInitializations, 2);
    EXPECT_TRUE(PumpUntil(
        [&] { return Requests(FakeBattlePassServer::GET_PLAN, FakeBattlePassServer::PREFIX) >= 2; },
        10s));
    EXPECT_EQ(Requests(FakeCraftingServer::PLAN, FakeCraftingServer::PREFIX), 2u);
    EXPECT_EQ(WarnLinesWith("Quarlo race controller is already initialized."), 1u);
    EXPECT_EQ(Requests(FakeRaceServer::GET_PLANS, FakeRaceServer::PREFIX), 2u);
    EXPECT_EQ(Requests(FakeRaceServer::GET_PROGRESS, FakeRaceServer::PREFIX), 2u);
    EXPECT_EQ(QuarloMissionController::Instance(), missionsController);
}

TEST_F(LobbyManagerFlowTest, WithTheLoginTriggerSwitchedOffNeitherTheFunnelEventNorEventOneGoes) {
    Boot([](engine::Json& doc) { doc["ims"]["dontSendImsTriggerOnLogin"] = true; });
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(Count("LD:180_Lobby_Manager_IMS_Login_Event_Triggered"), 0);
    EXPECT_EQ(Count("LD:160_Lobby_Manager_Initialized_Start"), 1);
    EXPECT_TRUE(LinesWith("Unknown IMS event: 1").empty());
    EXPECT_TRUE(imsEvents.empty());
}

// A popup still open at the end of the start-up defers the lobby's
// interactable milestone to the emptying of the queue; once event 3 fired
// the milestone goes once and the handler leaves.
TEST_F(LobbyManagerFlowTest, APopupOpenAtTheEndDefersTrackingFourUntilTheQueueEmpties) {
    Boot();
    ASSERT_TRUE(PumpUntil([] { return Lobby() != nullptr; }, 30s));
    ASSERT_TRUE(ShowPopup());
    ASSERT_TRUE(ReachLobby());
    StepFor(500ms);
    EXPECT_TRUE(LinesWith("Tracking event 4 not asked for").empty());

    ASSERT_TRUE(Await(QO::C().RestTracking().TrackEvent(3, true, true, {1})).has_value());
    ASSERT_TRUE(CloseAllPopups());
    EXPECT_TRUE(PumpUntil([&] { return Tracked(4) == 1; }, 5s));
    ASSERT_TRUE(ShowPopup());
    ASSERT_TRUE(CloseAllPopups());
    StepFor(500ms);
    EXPECT_EQ(Tracked(4), 1u);
    EXPECT_TRUE(LinesWith("Tracking event 4 not asked for").empty());
    EXPECT_EQ(WarnLinesWith("Tracking"), 0u);
}

// Without event 3 every emptying of the queue asks again and gives its
// Debug line, never a Warn line; the server sees nothing.
TEST_F(LobbyManagerFlowTest, WithoutEventThreeEachEmptyingGivesTheDebugLineAndNoWarning) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    const std::string held = "Tracking event 4 not asked for: event 3 has not fired.";
    EXPECT_EQ(LinesWith(held).size(), 1u);
    for (size_t emptied = 2; emptied <= 3; ++emptied) {
        ASSERT_TRUE(ShowPopup());
        ASSERT_TRUE(CloseAllPopups());
        EXPECT_TRUE(PumpUntil([&] { return LinesWith(held).size() == emptied; }, 5s));
    }
    EXPECT_EQ(Tracked(4), 0u);
    EXPECT_EQ(WarnLinesWith("Tracking"), 0u);
}

// The interface slides out for a popup and back 0.116 s after the last one
// starts closing, except while the village is shown.
TEST_F(LobbyManagerFlowTest, PopupsPlayTheInterfaceAnimationsUnlessTheVillageIsShown) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    LobbyAnimationController* controller = LobbyAnimationController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->LobbyShown());

    ASSERT_TRUE(ShowPopup());
    EXPECT_EQ(exitAnims, 1);
    EXPECT_EQ(InterfaceState(), "Exit");
    EXPECT_FALSE(controller->LobbyShown());
    Popups().ClosePopup(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return enterAnims == 1; }, 5s));
    EXPECT_EQ(InterfaceState(), "Entry");
    EXPECT_TRUE(controller->LobbyShown());
    EXPECT_EQ(LinesWith("LobbyAnimationController- Playing lobby ENTRY animation in - "
                        "LobbyInterface game object")
                  .size(),
              1u);
    // Shown already: another entry does nothing.
    controller->OnEntry();
    StepFor(300ms);
    EXPECT_EQ(enterAnims, 1);

    // The village is shown: neither animation plays.
    engine::GameObject* portal = engine::GameObject::Create("Portal", nullptr, true);
    portal->AddComponent<TestCraftingPortal>().showing = true;
    ASSERT_TRUE(ShowPopup());
    ASSERT_TRUE(CloseAllPopups());
    StepFor(300ms);
    EXPECT_EQ(exitAnims, 1);
    EXPECT_EQ(enterAnims, 1);
    engine::Destroy(portal);
    Step();
}

// Leaving the Lobby while its village loads ends the wait with the Debug
// line; the next Lobby starts up as a return.
TEST_F(LobbyManagerFlowTest, LeavingTheLobbyWhileTheVillageLoadsCancelsTheLoad) {
    // Packed by the build into its own tree, served where the peer's plan
    // names it.
    const std::filesystem::path cdn = engine::ProgramFolder() / "peer" / "cdn";
    const std::string village =
        "/cdn/" + FakeCraftingServer::PeerVillageFolder(cdn) + "/crafting/village_3.tar.gz";
    const std::filesystem::path file = cdn / "crafting" / "village_3.tar.gz";
    // The village arrives late, so that the lobby is left meanwhile.
    peer.On("GET", village, [file](const TestHttpPeer::Request&) {
        TestHttpPeer::Reply reply;
        reply.body = engine::Files::ReadText(file).value_or("");
        return reply.Delay(1500);
    });
    Boot();
    ASSERT_TRUE(PumpUntil([&] { return !peer.Requests(village).empty(); }, 30s));
    LeaveLobby();
    StepFrames(3);
    EXPECT_EQ(LinesWith("Cancelled loading crafting, presumably because we moved out of the lobby "
                        "scene in the meantime.")
                  .size(),
              1u);
    ASSERT_NE(engine::SceneManager::LoadScene("Lobby"), nullptr);
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(LobbyManager::GetState(), LobbyManagerState::ReturnToLobby);
}

// A Lobby left while its start-up waits for the tabs ends the start-up
// there: nothing of it runs on after the Lobby is gone.
TEST_F(LobbyManagerFlowTest, LeavingTheLobbyDuringItsTabsWaitEndsItsStartUp) {
    // The tab panel never builds, so the start-up waits its five seconds.
    auto hold =
        engine::SceneManager::SceneLoaded().AddScoped([](engine::Scene& scene, engine::LoadMode) {
            if (scene.Name() == "Lobby")
                for (TabsPanelView* tabs : engine::FindObjectsOfType<TabsPanelView>())
                    tabs->SetEnabled(false);
        });
    Boot();
    ASSERT_TRUE(PumpUntil(
        [&] {
            HookImsEvents();
            return LinesWith("Lobby features initialized.").size() == 1;
        },
        30s));
    ASSERT_NE(Lobby(), nullptr);
    LeaveLobby();
    StepFor(6s);
    // The start-up's end would fire the login's end-of-flow event "1".
    EXPECT_EQ(std::count(imsEvents.begin(), imsEvents.end(), "1"), 0);
}

// A lobby manager whose host makes no missions controller.
class NoMissionsLobbyManager : public QuarloLobbyManager {
protected:
    void CreateMissionsHost() override {}
};

// A build without the crafting module, and a host without missions: one
// Debug line for each absent module at each of its steps, and the lobby
// still initialises.
class LobbyWithoutModulesTest : public LobbyManagerFlowTest {
protected:
    void SetUp() override {
        withCrafting = false;
        LobbyManagerFlowTest::SetUp();
    }
    // The shipped manager gives way to one of the host.
    QuarloLobbyManager& MakeManager(engine::GameObject& object) override {
        return object.AddComponent<NoMissionsLobbyManager>();
    }
};

TEST_F(LobbyWithoutModulesTest, TheLobbyInitialisesWithOneDebugLinePerAbsentModule) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(LinesWith("Lobby crafting: no crafting controller; the step is skipped.").size(), 1u);
    EXPECT_EQ(LinesWith("Lobby missions: no missions controller; the step is skipped.").size(), 1u);
    EXPECT_EQ(LinesWith("Lobby missions flow: no missions controller; the step is skipped.").size(),
              1u);
    EXPECT_TRUE(server.Received(FakeCraftingServer::PLAN, FakeCraftingServer::PREFIX).empty());
    EXPECT_EQ(QuarloMissionController::Instance(), nullptr);
    EXPECT_EQ(LobbyManager::GetState(), LobbyManagerState::LobbyInitializedPostLogin);
    EXPECT_EQ(TopBar("Coins"), "10,000");
}

}  // namespace
