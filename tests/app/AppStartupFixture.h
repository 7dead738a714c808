#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/types/RegisterAppTypes.h"
#include "battlepass/QuarloBattlePassController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/wiring/CraftingWiring.h"
#include "device/Services.h"
#include "device/SimulatedStore.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentHost.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Types.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/ProgramFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "lobby/EnergyRechargeController.h"
#include "lobby/manager/QuarloLobbyManager.h"
#include "lobby/model/LobbyController.h"
#include "lobby/model/QuarloBonusController.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "missions/controller/QuarloMissionController.h"
#include "offers/EndlessOffersController.h"
#include "offers/IncrementalOffersController.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/adapter/QuarloPlatformPurchasingController.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/localisation/QuarloLocalizationCsvFileManager.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/startup/BootstrapperManager.h"
#include "platform/startup/CraftingSetupSeam.h"
#include "platform/startup/ShippedConfig.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/QuarloStateController.h"
#include "race/QuarloRaceController.h"
#include "support/ImsFixtures.h"
#include "support/PointerInjector.h"
#include "support/RawHttpPeer.h"
#include "support/RecordingAudio.h"
#include "support/TestTcpPeer.h"
#include "support/fake_server/FakeAlbumServer.h"
#include "support/fake_server/FakeBattlePassServer.h"
#include "support/fake_server/FakeCraftingServer.h"
#include "support/fake_server/FakeMissionsServer.h"
#include "support/fake_server/FakeRaceServer.h"
#include "support/fake_server/FakeServerFixture.h"
#include "ui/GlobalUIView.h"
#include "ui/MessagePopupView.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/QuarloProgressBar.h"

// The whole client start-up, in process, the way the app runs it (its type
// registrations and links): the shipped catalogue and scenes from "Loader"
// to the real Lobby, the shipped configuration
// with every host on the loopback game server (which checks signatures with
// the configured key) and the socket on a loopback peer that answers the
// keep-alive, the desktop remote-settings services reading the content
// host's document, and the device fakes for the vendors' services.
class AppStartupFixture : public FakeServerFixture {
protected:
    // The Warning and Error lines so far, but for the in-app messages'.
    std::vector<std::string> WarningsAndErrors() {
        std::vector<std::string> lines;
        for (const auto& line : Logs().Lines())
            if (line.type != engine::LogType::Log &&
                line.message.find("IMS") == std::string::npos &&
                line.message.find("ims") == std::string::npos)
                lines.push_back(line.message);
        return lines;
    }
    // The one live object of a type, or null when there are none or several.
    template <typename T>
    static T* Only() {
        const std::vector<T*> found = engine::FindObjectsOfType<T>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    // Where a test writes its snapshot: the build folder of the source tree.
    static std::filesystem::path Snapshot(const char* name) {
        return std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / name;
    }

    void SetUp() override {
        FakeServerFixture::SetUp();
        server.SetSigningKey("test-signing-key");
        // The app's own remote-settings services; the start-up gives them
        // their document's address.
        const device::Services linux = device::Services::Linux({});
        device::Services remote;
        remote.AppSettings = linux.AppSettings;
        remote.Cloud = linux.Cloud;
        device::Services::Install(std::move(remote));
        BootstrapperManager::registerStartupStates = true;
        RegisterAppTypes();
        // As the app does before its first state.
        if (withCrafting)
            CraftingWiring::Install();
        auto recording = std::make_unique<RecordingAudio>();
        audio = recording.get();
        World().System<engine::AudioSystem>().SetBackend(std::move(recording));
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
#if GONDEL_DEV_TOOLS
        // As the app does in a development build: the match and lobby
        // cheats and the in-app-message data viewer.
        engine::Assets::AddCatalogFile(engine::Paths::ReadOnlyAssets() / "dev" / "catalog.json");
#endif
        // The content host: translation files and remote settings.
        peer.ServeFolder("/cdn",
                         std::filesystem::path(GONDEL_SOURCE_DIR) / "tests/fixtures/peer/cdn");
        // The bundles the build packs into its own tree.
        peer.ServeFolder("/cdn", engine::ProgramFolder() / "peer" / "cdn");
        // gondel-peer's crafting plan, its villages as it serves them.
        crafting.ServePeerPlan(peer, engine::ProgramFolder() / "peer" / "cdn");
        const engine::Json sampleMissions = FakeMissionsServer::SampleMissions(3 * 24 * 3600);
        missions.SetLoginMissions(sampleMissions);
        missions.SetMissions(sampleMissions);
        tcp.AutoEcho("XX");
        ASSERT_NE(tcp.Listen(), 0);
        QO::C().Analytics().OnEventSend.Add([this](const AnalyticsEvent* event) {
            if (event != nullptr)
                events.push_back(event->Name);
        });
    }
    void TearDown() override {
        QuarloConfigManager::SetLoader(nullptr);
        CraftingSetupSeam::ResetModel = nullptr;
        CraftingSetupSeam::CraftingBalance = nullptr;
        CraftingSetupSeam::OnTokenBalanceUpdated = nullptr;
        QuarloPlatformUserModel::SetCraftingBalanceLink({});
        // The fakes again: the desktop services' HTTP client goes with the
        // world it answers in.
        device.Install();
        FakeServerFixture::TearDown();
        tcp.Stop();
    }

    // The shipped configuration on the peers; edit changes it further.
    std::string ConfigText(const std::function<void(engine::Json&)>& edit) {
        return ShippedConfigOn(peer.BaseUrl(), [&](engine::Json& doc) {
            // The peer's signing key, as the environment variable gives it.
            doc["envs"]["_dp"] = "test-signing-key";
            for (auto& env : doc["envs"]["envsList"]) {
                for (auto& server : env["servers"])
                    if (server["name"] == "CDN")
                        server["host"] = peer.BaseUrl() + "/cdn";
                // Every Debug line is kept: the lobby says why it skips a step.
                env["loggingLevel"] = "Debug";
                env["socketServer"]["host"] = "127.0.0.1";
                env["socketServer"]["port"] = tcp.Port();
            }
            if (edit)
                edit(doc);
        });
    }

    // Starts the client at "Loader", as the app does.
    void Boot(const std::function<void(engine::Json&)>& edit = {}) {
        LoadConfigFrom(ConfigText(edit));
        ASSERT_NE(engine::SceneManager::LoadScene("Loader"), nullptr);
    }

    // The Lobby's manager once the Lobby is the active scene.
    static QuarloLobbyManager* Lobby() {
        const engine::Scene* active = engine::SceneManager::ActiveScene();
        if (active == nullptr || active->Name() != "Lobby")
            return nullptr;
        const auto found = engine::FindObjectsOfType<QuarloLobbyManager>();
        return found.empty() ? nullptr : found.front();
    }
    // Until the Lobby's start-up raised OnInitializationDone; each new Lobby
    // (after a reload) is waited for afresh.
    bool ReachLobby() {
        return PumpForGameTime([this] { return LobbyReady(); }, std::chrono::seconds(120));
    }
    // The same within realTimeout of wall time, for a start-up held up by a
    // peer that stalls in real time (its game time depends on the frame rate).
    bool ReachLobbyInRealTime(engine::Duration realTimeout) {
        return PumpUntil([this] { return LobbyReady(); }, realTimeout);
    }
    bool LobbyReady() {
        HookImsEvents();
        QuarloLobbyManager* lobby = Lobby();
        if (lobby != nullptr && lobby != watchedLobby.Get()) {
            watchedLobby = lobby;
            lobbyDone = false;
            lobbyDoneHook = lobby->OnInitializationDone.AddScoped([this] {
                lobbyDone = true;
                ++lobbiesDone;
            });
        }
        return lobby != nullptr && lobbyDone;
    }
    // The in-app-message events triggered, once the controller is there.
    void HookImsEvents() {
        QuarloIMSController* ims = QuarloIMSController::Instance();
        if (ims == nullptr || ims == hookedIms)
            return;
        hookedIms = ims;
        imsHook = ims->OnEventTriggered.AddScoped(
            [this](const std::string& id) { imsEvents.push_back(id); });
    }
    // The text of a balance in the Lobby's top bar ("Coins", "Gems", "Energy").
    static std::string TopBar(const std::string& balance) {
        for (engine::Text* text : engine::FindObjectsOfType<engine::Text>())
            if (text->GameObject().Name() == "Balance" && text->Transform().Parent() != nullptr &&
                text->Transform().Parent()->GameObject().Name() == balance)
                return text->GetText();
        return "<none>";
    }
    static std::vector<MessagePopupView*> Popups() {
        return engine::FindObjectsOfType<MessagePopupView>();
    }
    // Every login request is dropped unanswered: the server is out of reach.
    void DropEveryLogin() {
        peer.On("POST", FakeGameServer::PathOf("login"), [](const TestHttpPeer::Request&) {
            TestHttpPeer::Reply reply;
            reply.closeWithoutAnswer = true;
            return reply;
        });
    }
    // Steps until a tap at `at` reaches the object named `name` (nothing
    // over it any more), within 20 s of game time.
    bool AwaitTapsReaching(engine::Vector2 at, const std::string& name) {
        return PumpForGameTime(
            [&] {
                const engine::GameObject* hit = PointerInjector::Hit(at);
                return hit != nullptr && hit->Name() == name;
            },
            std::chrono::seconds(20));
    }
    // Steps until a message popup whose button reads buttonText is shown
    // (within 4 minutes of game time); null when none came.
    MessagePopupView* AwaitPopupWithButton(const std::string& buttonText) {
        MessagePopupView* popup = nullptr;
        PumpForGameTime(
            [&] {
                for (MessagePopupView* shown : Popups())
                    if (shown->buttonText->GetText() == buttonText)
                        popup = shown;
                return popup != nullptr;
            },
            std::chrono::seconds(240));
        return popup;
    }
    // The first popup of the manager's queue that carries a View.
    template <typename View>
    static View* QueuedPopup() {
        QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
        if (popups == nullptr)
            return nullptr;
        for (engine::GameObject* popup : popups->Queue())
            if (auto* view = popup->GetComponent<View>())
                return view;
        return nullptr;
    }
    // The queued View once it has filled itself and its entry animation
    // has ended, or null after 40 s of game time.
    template <typename View>
    View* AwaitSettledPopup() {
        View* popup = nullptr;
        const bool settled = PumpForGameTime(
            [&] {
                popup = QueuedPopup<View>();
                return popup != nullptr && popup->InitDone() && !popup->IsAnimating();
            },
            std::chrono::seconds(40));
        return settled ? popup : nullptr;
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    std::vector<std::string> Funnel() const {
        std::vector<std::string> funnel;
        for (const auto& name : events)
            if (name.rfind("LD:", 0) == 0)
                funnel.push_back(name);
        return funnel;
    }
    int FinishedStates() {
        return static_cast<int>(LinesWith("Bootstrapper - Finished state ").size());
    }
    // The bug reports the peer received.
    int Reports() const {
        return static_cast<int>(server.Received("saveLog").size());
    }
    int PostLogins() const {
        int n = 0;
        for (const auto& event : device.AnalyticsEvents())
            n += event.name == "tkw_post_login";
        return n;
    }

    // Off: the crafting module is not wired, as in a build without it.
    bool withCrafting = true;
    // The features' servers, as gondel-peer answers them: a race plan, the
    // battle pass, a crafting tier whose village is on the content host, and
    // a daily and a weekly mission at login and on every refetch, and the
    // sample album.
    FakeRaceServer race{server};
    FakeAlbumServer album{server};
    FakeBattlePassServer battlePass{server};
    FakeCraftingServer crafting{server};
    FakeMissionsServer missions{server};
    TestTcpPeer tcp;
    RecordingAudio* audio = nullptr;
    std::vector<std::string> events;
    engine::Ref<QuarloLobbyManager> watchedLobby;
    bool lobbyDone = false;
    int lobbiesDone = 0;
    engine::ScopedSubscription lobbyDoneHook;
    QuarloIMSController* hookedIms = nullptr;
    engine::ScopedSubscription imsHook;
    std::vector<std::string> imsEvents;
    PointerInjector finger{[this] { Step(); }};
};
