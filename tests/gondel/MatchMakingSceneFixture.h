#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/RecordingPopupHost.h"
#include "cardgame/matchmaking/GAMEMatchMakingPresenter.h"
#include "cardgame/services/GameStateService.h"
#include "cardgame/services/SceneService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/table/GameDirector.h"
#include "cardgame/views/RegisterCardgameViewTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "gondel/flow/match/UniqueLevelFixture.h"
#include "gondel/flow/steps/GondelMatchmakingStep.h"
#include "gondel/presentation/GondelMatchMakingPresenter.h"
#include "gondel/presentation/screens/GondelMatchMakingView.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "lobby/model/LobbyModels.h"
#include "lobby/views/RegisterLobbyViewTypes.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/scenes/QuarloSceneManager.h"
#include "platform/socket/MainThreadDispatcher.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/SocketTestSupport.h"
#include "platform/user/UserStatsModel.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "support/RecordingAudio.h"
#include "support/RecordingProvider.h"
#include "support/TestTcpPeer.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/PlainCardMatchScript.h"

// The shipped scenes "MatchMaking" and "GameScene" with the shipped match
// director over the loopback peers: the user signed in against the fake game
// server (a returning player, 7 of 10 games won), the table's socket on a TestTcpPeer that plays
// PlainCardMatchScript for that user and token, table 7 and the user for the
// find-game request through the matchmaking step's hook, as the game root
// gives them, remote settings from the fake device's cloud service, sounds
// on a recording backend, and a popup host whose scene transition is held
// (the way back to the Lobby stops before the Lobby loads). The scene
// "MatchMaking" is loaded as the table boot loads it: additively, through
// the platform scene manager.
class MatchMakingSceneFixture : public UniqueLevelFixture {
protected:
    void SetUp() override {
        UniqueLevelFixture::SetUp();
        if (HasFatalFailure())
            return;
        RegisterLobbyViewTypes(engine::Types::Global());
        // The match template's goods bag and its token views.
        RegisterWidgetTypes(engine::Types::Global());
        RegisterGoodsViewTypes(engine::Types::Global());
        RegisterCardgameViewTypes(engine::Types::Global());
        UseShippedAssets();
        auto backend = std::make_unique<RecordingAudio>();
        audio = backend.get();
        World().System<engine::AudioSystem>().SetBackend(std::move(backend));
        popups.calls = &popupCalls;
        IPopupGameAdapter::SetHost(&popups);
        auto* services = engine::GameObject::Create("PlatformServices");
        services->AddComponent<MainThreadDispatcher>();
        services->AddComponent<QuarloBackgroundController>();

        ASSERT_NE(tcp.Listen(), 0);
        sockettest::UseSettings(sockettest::QuietLoopbackSettings(tcp.Port()));

        QO::C().Analytics().AddProvider(
            std::make_shared<RecordingProvider>("Rec", std::vector<std::string>{"Game"}, received));
        QO::C().Analytics().SetInitializedCompleted();

        ASSERT_NO_FATAL_FAILURE(LogIn());
        // A returning player (not level 1 without experience).
        User().SetStats(UserStatsModel(0, 0, 10, 7, 0));
        User().SetXPInLevel(5, false);
        token = QuarloRestClient::LoginToken().value_or("");
        ASSERT_FALSE(token.empty());
        script = std::make_unique<PlainCardMatchScript>(User().GetID(), token);
        script->Install(tcp);
        GondelMatchmakingStep::PlayerAndTableData() = [] {
            auto table = std::make_shared<LobbyTableModel>();
            table->TableId = PlainCardMatchScript::kTableId;
            return GondelMatchmakingStep::PlayerAndTable{table, QO::M().User()};
        };

        watches.push_back(GondelMatchMakingPresenter::StartingMatchMaking().AddScoped(
            [this] { ++startingMatchMaking; }));
        watches.push_back(
            GondelMatchMakingPresenter::OnMatchMakingEnded().AddScoped([this] { ++ended; }));
        watches.push_back(GAMEMatchMakingPresenter::StartGameWhenSceneOpen().AddScoped(
            [this] { ++startGameWhenSceneOpen; }));
        watches.push_back(engine::SceneManager::SceneLoaded().AddScoped(
            [this](engine::Scene& scene, engine::LoadMode) { loads.push_back(scene.Name()); }));
        watches.push_back(SceneService::SceneChanged().AddScoped(
            [this](const std::string& name) { movesTo.push_back(name); }));
        watches.push_back(
            QO::C().Analytics().OnEventSend.AddScoped([this](const AnalyticsEvent* e) {
                if (e != nullptr)
                    events.push_back(*e);
            }));
    }
    void TearDown() override {
        watches.clear();
        // The peer's thread calls the script's handlers: stop it first.
        tcp.Stop();
        script.reset();
        retiredScript.reset();
        GondelMatchmakingStep::PlayerAndTableData() = nullptr;
        QuarloSocketSettings::Current = nullptr;
        IPopupGameAdapter::SetHost(nullptr);
        UniqueLevelFixture::TearDown();
    }
    // The cloud service's settings answer the remote reads.
    void ConfigureMore(QuarloConfig& config) override {
        config.remote.sharedAssetsRemoteConfigProviderConfig = "CLOUD";
    }

    // A script for another login token: the find-game request is never
    // answered.
    void NeverAnswerTheFindGame() {
        auto other = std::make_unique<PlainCardMatchScript>(User().GetID(), "another-token");
        other->Install(tcp);
        retiredScript = std::exchange(script, std::move(other));
    }

    // Loads "MatchMaking" beside whatever is loaded, as the table boot does.
    void OpenMatchMaking() {
        Await(QO::C().SceneManager().LoadSceneAsync("MatchMaking", engine::LoadMode::Additive));
        ASSERT_NE(Presenter(), nullptr);
        ASSERT_NE(View(), nullptr);
    }
    static GondelMatchMakingPresenter* Presenter() {
        const auto found = engine::FindObjectsOfType<GondelMatchMakingPresenter>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    static GondelMatchMakingView* View() {
        const auto found = engine::FindObjectsOfType<GondelMatchMakingView>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    static bool Loaded(const char* scene) { return engine::SceneManager::IsLoaded(scene); }
    static GameStateService* GameState() {
        ServiceProvider* provider = ServiceProvider::Instance();
        return provider != nullptr ? provider->GameStateService.Get() : nullptr;
    }
    static GameDirector* Director() {
        GameStateService* state = GameState();
        return state != nullptr ? state->CurrentGameDirector() : nullptr;
    }
    int Sent(const std::string& name) const {
        return static_cast<int>(std::count_if(
            events.begin(), events.end(), [&](const AnalyticsEvent& e) { return e.Name == name; }));
    }
    // Writes build/<name> of what the offscreen renderer draws now.
    void Snapshot(const std::string& name) {
        if (renderer == nullptr)
            return;
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / name));
    }

    TestTcpPeer tcp;
    std::unique_ptr<PlainCardMatchScript> script;
    // A replaced script, kept until the peer stops: its handler may still run.
    std::unique_ptr<PlainCardMatchScript> retiredScript;
    std::string token;
    RecordingAudio* audio = nullptr;
    RecordingPopupHost popups;
    std::vector<std::string> popupCalls;
    engine::SdlRenderer* renderer = nullptr;

    int startingMatchMaking = 0;
    int ended = 0;
    int startGameWhenSceneOpen = 0;
    std::vector<std::string> loads;
    std::vector<std::string> movesTo;
    std::vector<AnalyticsEvent> events;
    // What the recording provider on "Game" received.
    std::vector<std::string> received;
    std::vector<engine::ScopedSubscription> watches;
};
