#pragma once

// The lobby start-up's tests: a lobby scene made in code holding a test
// subclass of LobbyManager whose six feature initialisers are scripted, the
// fake game server's login through the real run-on-login list, the real
// in-app-message controller, and a test tab panel and crafting portal on the
// lobby's two seams (and the village's real portal beside them).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "crafting/views/CraftingUIPortal.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"
#include "lobby/ICraftingUIPortal.h"
#include "lobby/ILobbyTabsPanel.h"
#include "lobby/LobbyManager.h"
#include "messaging/QuarloIMSController.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/TestZones.h"
#include "support/fake_server/FakeServerFixture.h"

// How a scripted initialiser ends: at once, after some frames, by throwing
// before it hands out a task, or by failing after some frames.
struct FeatureScript {
    enum class Kind { AtOnce, AfterFrames, ThrowsAtOnce, FailsAfterFrames } kind = Kind::AtOnce;
    int frames = 0;
};

// What the lobby under test did, in order, with the frame of each step.
struct LobbyRecord {
    std::vector<std::string> started;
    std::vector<std::pair<std::string, int64_t>> steps;
    std::map<std::string, FeatureScript> scripts;
    bool showingPopups = false;
    int closedPopups = 0;

    int64_t FrameOf(const std::string& step) const {
        for (const auto& [name, frame] : steps)
            if (name == step)
                return frame;
        return -1;
    }
    int Count(const std::string& step) const {
        int n = 0;
        for (const auto& entry : steps)
            n += entry.first == step ? 1 : 0;
        return n;
    }
};

inline LobbyRecord* g_lobbyRecord = nullptr;

class ScriptedLobbyManager : public LobbyManager {
public:
    // Hands the manager an answer as the run-on-login list would.
    void Deliver(const Response& response) { OnPostLogin(response); }

protected:
    engine::Task<void> InitializeEnergySystem(const engine::Json&) override {
        return Scripted("energy");
    }
    engine::Task<void> InitializeBattlePass(const engine::Json&) override {
        return Scripted("battle pass");
    }
    engine::Task<void> InitializeCrafting(const engine::Json&) override {
        return Scripted("crafting");
    }
    engine::Task<void> InitializeLeaderboard(const engine::Json&) override {
        return Scripted("leaderboard");
    }
    engine::Task<void> InitializeMissions(const engine::Json&) override {
        return Scripted("missions");
    }
    engine::Task<void> InitializeRace(const engine::Json&) override { return Scripted("race"); }
    engine::Task<void> InitializePlayerStatistics(const engine::Json& jsonData) override {
        g_lobbyRecord->started.push_back("player statistics");
        return LobbyManager::InitializePlayerStatistics(jsonData);
    }
    void DoneInitializingFeatures() override {
        g_lobbyRecord->steps.push_back({"features done", engine::Time::FrameCount()});
        LobbyManager::DoneInitializingFeatures();
    }
    void DoneLobbyInitialization() override {
        g_lobbyRecord->steps.push_back({"lobby done", engine::Time::FrameCount()});
        LobbyManager::DoneLobbyInitialization();
    }
    bool IsShowingPopups() override { return g_lobbyRecord->showingPopups; }
    void ClosePopups() override {
        ++g_lobbyRecord->closedPopups;
        g_lobbyRecord->showingPopups = false;
    }

private:
    engine::Task<void> Scripted(const std::string& name) {
        g_lobbyRecord->started.push_back(name);
        const FeatureScript script = g_lobbyRecord->scripts[name];
        if (script.kind == FeatureScript::Kind::ThrowsAtOnce)
            throw std::runtime_error(name + " broke");
        return Run(script, name);
    }
    static engine::Task<void> Run(FeatureScript script, std::string name) {
        if (script.kind == FeatureScript::Kind::AtOnce)
            co_return;
        co_await engine::DelayFrames(script.frames);
        if (script.kind == FeatureScript::Kind::FailsAfterFrames)
            throw std::runtime_error(name + " failed late");
    }
};

// A tab panel that reports its build only when told to.
class TestTabsPanel : public engine::Component, public ILobbyTabsPanel {
public:
    engine::Event<>& OnTabsBuildComplete() override { return built; }
    engine::Event<int32_t, int32_t>& OnPageEndTransition() override { return pageEnded; }
    void NavigateToTab(const std::string& tabName) override { navigations.push_back(tabName); }
    bool IsCurrentTab(const std::string& tabName) const override { return tabName == current; }

    engine::Event<> built;
    engine::Event<int32_t, int32_t> pageEnded;
    std::vector<std::string> navigations;
    std::string current;

protected:
    void Created() override { LobbyTabsPanelSlot::Register(engine::Ref<ILobbyTabsPanel>(this)); }
    void Destroyed() override { LobbyTabsPanelSlot::Unregister(this); }
};

class TestCraftingPortal : public engine::Component, public ICraftingUIPortal {
public:
    engine::Event<>& OnBeginEnterAnimation() override { return begin; }
    engine::Event<>& OnEndEnterAnimation() override { return end; }
    engine::Event<>& OnBeginLeaveAnimation() override { return leave; }
    engine::Event<>& OnEndLeaveAnimation() override { return endLeave; }
    bool ShowingCrafting() const override { return showing; }
    void Leave() override {
        ++left;
        showing = false;
    }

    engine::Event<> begin;
    engine::Event<> end;
    engine::Event<> leave;
    engine::Event<> endLeave;
    bool showing = false;
    int left = 0;

protected:
    void Created() override {
        CraftingUIPortalSlot::Register(engine::Ref<ICraftingUIPortal>(this));
    }
    void Destroyed() override { CraftingUIPortalSlot::Unregister(this); }
};

class LobbyManagerTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        g_lobbyRecord = &record;
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        ims = std::make_unique<QuarloIMSController>();
    }
    void TearDown() override {
        ims.reset();
        FakeServerFixture::TearDown();
        g_lobbyRecord = nullptr;
    }

    // A lobby scene's manager with its raycast blocker (inactive).
    ScriptedLobbyManager& MakeLobby() {
        engine::GameObject* root = engine::GameObject::Create("LobbyManager", nullptr, true);
        engine::GameObject* blocker = engine::GameObject::Create("RaycastBlocker", nullptr, true);
        blocker->SetActive(false);
        ScriptedLobbyManager& manager = root->AddComponent<ScriptedLobbyManager>();
        manager.raycastBlocker = blocker;
        lobbyObjects = {root, blocker};
        Step();
        return manager;
    }
    // The match takes the player out of the lobby scene.
    void LeaveLobby() {
        for (engine::GameObject* object : lobbyObjects)
            engine::Destroy(object);
        lobbyObjects.clear();
        Step();
    }
    engine::GameObject* Blocker() { return lobbyObjects.at(1); }
    // The village's 2D portal on a screen root of its own: 1 s to enter,
    // 0.5 s to leave.
    CraftingUIPortal& MakeRealPortal() {
        engine::GameObject* screen = engine::GameObject::Create("VillageScreen", nullptr, true);
        auto& portal = screen->AddComponent<CraftingUIPortal>();
        portal.enterDurationInSeconds = 1;
        portal.leaveDurationInSeconds = 0.5f;
        return portal;
    }
    TestTabsPanel& MakePanel() {
        return engine::GameObject::Create("Tabs", nullptr, true)->AddComponent<TestTabsPanel>();
    }
    // Waits for the count-th "features done", then the panel reports its build.
    bool BuildTabsAfterFeatures(TestTabsPanel& panel, int count) {
        if (!PumpUntil([&] { return record.Count("features done") == count; },
                       std::chrono::seconds(20)))
            return false;
        panel.built.Invoke();
        Step();
        return true;
    }
    // A zone whose one action is the cashier's.
    static std::shared_ptr<IMSInteractionZone> CashierZone() {
        return TestZones::Zone("Z", std::nullopt,
                               TestZones::Action(LobbyManager::OPEN_CASHIER_ACTION, {}),
                               std::nullopt);
    }

    void LogIn() {
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }
    bool AwaitLobbyDone(int count = 1) {
        return PumpUntil([&] { return record.Count("lobby done") >= count; },
                         std::chrono::seconds(20));
    }
    size_t ImsEvents(const std::string& id) {
        size_t n = 0;
        for (const auto& line : Logs().Lines())
            n += line.message.find("Unknown IMS event: " + id + " ") != std::string::npos ||
                         line.message.ends_with("Unknown IMS event: " + id)
                     ? 1
                     : 0;
        return n;
    }

    LobbyRecord record;
    QuarloPlatformUserController* users = nullptr;
    std::unique_ptr<QuarloIMSController> ims;
    std::vector<engine::GameObject*> lobbyObjects;
};
