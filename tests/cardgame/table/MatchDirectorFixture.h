#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/endgame/EndGameFixture.h"
#include "cardgame/matchmaking/GAMEMatchMakingPresenter.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/navbar/InitNavBarGameStep.h"
#include "cardgame/navbar/NavBarPresenter.h"
#include "cardgame/players/PlayerDirector.h"
#include "cardgame/services/GameStateService.h"
#include "cardgame/services/SceneService.h"
#include "cardgame/steps/GameStepsDirector.h"
#include "cardgame/steps/LoadTableGameStep.h"
#include "cardgame/table/GameDirector.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/ViewDirector.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/socket/QuarloSocketServerManager.h"
#include "support/fake_server/FakeMatchScript.h"

// The last step of the test match: it records its reconnects and
// destructions; its reconnect waits at `gate` when held and throws when
// `fails`.
class ProbeStep : public GameStep {
public:
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override {
        return Run(&ProbeStep::ReconnectBody, this, std::move(dto));
    }
    void DestroyImmediate(const std::any& /*context*/) override { ++destroyed; }

    int reconnects = 0;
    int destroyed = 0;
    bool held = false;
    bool fails = false;
    engine::TaskCompletionSource<void> gate;

private:
    engine::Task<void> ReconnectBody(std::shared_ptr<ReconnectCommandDTO> /*dto*/) {
        ++reconnects;
        if (fails)
            throw std::runtime_error("probe reconnect failed");
        if (held)
            co_await gate.Task();
    }
};

// A step's object under the match template's steps.
inline engine::GameObject* MatchStepObject(engine::GameObject& steps, const std::string& name) {
    return engine::GameObject::Create(name, &steps.Transform(), true);
}

// A whole match run by the match director, headless against the loopback
// peers: the table's game-state service makes the director from a test
// template holding the steps in the game's order (matchmaking, load table,
// load players, nav bar, start game, round, end game) with the given
// matchmaking, load-players and start-game steps, and a probe step last. The
// socket peer plays the game server's script (FakeMatchScript); user 1001 is
// signed in against the fake game server, which also takes the tracking
// events (event 1 answered first, as the start-up does) and the bug reports.
template <typename MatchmakingStepT, typename LoadPlayersStepT, typename StartGameStepT>
class MatchDirectorFixture : public EndGameFixture {
public:
    // Away in the background for `away` (the session time-out is 300 s).
    void AwayFor(engine::Duration away) {
        GoToBackground();
        AdvanceWallClock(away);
        ReturnFromBackground();
    }

protected:
    static constexpr const char* kMatch = "DirectorTest/Match";
    static constexpr const char* kNavBar = "DirectorTest/NavBar";

    void SetUp() override {
        EndGameFixture::SetUp();
        if (HasFatalFailure())
            return;
        RegisterLobbyScene();
        // Tracking on the fake game server, event 1 answered first as the
        // start-up does.
        QuarloConfig config = *QO::Config();
        std::vector<ServerDetails> servers{ServerDetails("User", restPeer.BaseUrl())};
        AddServers(servers);
        ServerEnvironment prod("Prod", servers, false, true, "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
        const auto launch = QO::C().RestTracking().TrackEvent(1, false, true);
        ASSERT_TRUE(PumpUntil([&] { return launch.Completed(); }, std::chrono::seconds(10)));
        ASSERT_TRUE(launch.Result().has_value());

        token = QuarloRestClient::LoginToken().value_or("");
        ASSERT_FALSE(token.empty());
        // The keep-alive of a real match: an answer missed after a lost
        // connection starts the platform's reconnection. Taken at the next
        // connection, which the director makes.
        QuarloSocketServerManager::ConnectionCheckInterval = 1;
        QuarloSocketServerManager::DisconnectThreshold = 2;
        script = std::make_unique<FakeMatchScript>(kUserId, token);
        script->Install(socketPeer);
        RegisterReconnectCommand();

        engine::GameObject& services = socket->GameObject();
        gameState = &services.AddComponent<GameStateService>();
        gameState->_gameDirectorRefernce = engine::AssetRef<engine::Template>(kMatch);
        ServiceProvider::Instance()->GameStateService = engine::Ref<GameStateService>(gameState);
        gameState->Register();
        RegisterTemplates();
        popupCalls.clear();
    }
    // An empty "Lobby" for the way back (the popup host holds the
    // transition before it); scenes are registered for the whole process.
    virtual void RegisterLobbyScene() {
        if (!engine::SceneManager::IsRegistered("Lobby"))
            engine::SceneManager::Register("Lobby", [](engine::Scene&) {});
    }
    // More hosts of the fake game server's environment.
    virtual void AddServers(std::vector<ServerDetails>& /*servers*/) {}
    // The command that reads "G8": the framework's; a game's fixture
    // registers its own.
    virtual void RegisterReconnectCommand() { Register<ReconnectCommand>("G8"); }
    void TearDown() override {
        if (gameState != nullptr && lobbyScenes.empty())
            gameState->UnRegister();
        // The peer's thread calls the script's handlers: stop it first.
        socketPeer.Stop();
        script.reset();
        retiredScript.reset();
        EndGameFixture::TearDown();
    }

    // The match's template: the director, its players and views, and the
    // steps below it.
    void RegisterTemplates() {
        engine::Assets::Register<engine::Template>(
            kMatch,
            std::make_shared<engine::Template>(kMatch, [this] { return BuildDirectorMatch(); }));
        engine::Assets::Register<engine::Template>(
            kNavBar, std::make_shared<engine::Template>(kNavBar, [] {
                auto bar = engine::GameObject::CreateDetached("NavBar", true);
                bar->AddComponent<NavBarPresenter>();
                return bar;
            }));
    }
    // What the match template sets on its matchmaking step.
    virtual void AuthorMatchmaking(MatchmakingStepT& /*step*/) {}
    std::unique_ptr<engine::GameObject> BuildDirectorMatch() {
        auto match = engine::GameObject::CreateDetached("Match", true);
        auto& director = match->AddComponent<GameDirector>();
        auto* players = engine::GameObject::Create("Players", &match->Transform(), true);
        auto& playerDirector = players->AddComponent<PlayerDirector>();
        playerDirector._player = kSeat;
        auto* views = engine::GameObject::Create("Views", &match->Transform(), true);
        auto& viewDirector = views->AddComponent<ViewDirector>();
        viewDirector._tableAsset = engine::AssetRef<engine::Template>(kTable);
        auto* root = engine::GameObject::Create("Steps", &match->Transform(), true);
        auto& steps = root->AddComponent<GameStepsDirector>();
        AuthorMatchmaking(MatchStepObject(*root, "Matchmaking")->AddComponent<MatchmakingStepT>());
        MatchStepObject(*root, "LoadTable")->AddComponent<LoadTableGameStep>();
        MatchStepObject(*root, "LoadPlayers")->AddComponent<LoadPlayersStepT>();
        MatchStepObject(*root, "NavBar")->AddComponent<InitNavBarGameStep>()._gameNavBar =
            engine::AssetRef<engine::Template>(kNavBar);
        MatchStepObject(*root, "StartGame")->AddComponent<StartGameStepT>();
        engine::GameObject* roundObject = MatchStepObject(*root, "Round");
        auto& round = roundObject->AddComponent<ReleasingRound>();
        auto& turn = roundObject->AddComponent<SeatedTurn>();
        auto& endRound = roundObject->AddComponent<EndRound>();
        round._turn = engine::Ref<Turn>(&turn);
        round._endRound = engine::Ref<EndRound>(&endRound);
        engine::GameObject* endObject = MatchStepObject(*root, "EndGame");
        endObject->AddComponent<EndGameStep>()._endGame =
            engine::AssetRef<engine::Template>(kScreen);
        engine::GameObject::Create("Results", &endObject->Transform(), true)
            ->AddComponent<RecordingPhase>()
            .name = "results";
        MatchStepObject(*root, "Probe")->AddComponent<ProbeStep>();
        director._gameStepsDirector = engine::Ref<GameStepsDirector>(&steps);
        director._playerDirector = engine::Ref<PlayerDirector>(&playerDirector);
        director._viewDirector = engine::Ref<ViewDirector>(&viewDirector);
        return match;
    }

    // The test raises the game presenter's event; the service makes the
    // director, which starts the match on the next frames.
    void StartMatch() {
        if (withOverlay)
            engine::Assets::Register<engine::Template>(
                GameDirector::RECONNECT_OVERLAY_KEY,
                std::make_shared<engine::Template>(GameDirector::RECONNECT_OVERLAY_KEY, [] {
                    return engine::GameObject::CreateDetached("Overlay", true);
                }));
        lobbyWatch = SceneService::SceneChanged().AddScoped(
            [this](const std::string& name) { lobbyScenes.push_back(name); });
        GAMEMatchMakingPresenter::StartGameWhenSceneOpen().Invoke();
        ASSERT_TRUE(PumpUntil([&] { return Director() != nullptr; }, std::chrono::seconds(5)));
    }
    // Started, and the first round's turn taken: the round is the step.
    void PlayIntoRoundOne() {
        script->SetHoldInRoundOne(true);
        StartMatch();
        ASSERT_TRUE(
            PumpUntil([&] { return TurnStep() != nullptr && TurnStep()->turnsStarted == 1; },
                      std::chrono::seconds(10)));
        ASSERT_EQ(Steps()->GetCurrentStep(), RoundStep());
    }

    GameDirector* Director() const { return gameState->CurrentGameDirector(); }
    GameStepsDirector* Steps() const {
        return Director() != nullptr
                   ? Director()->GameObject().template GetComponentInChildren<GameStepsDirector>()
                   : nullptr;
    }
    ReleasingRound* RoundStep() const {
        return Director() != nullptr
                   ? Director()->GameObject().template GetComponentInChildren<ReleasingRound>()
                   : nullptr;
    }
    SeatedTurn* TurnStep() const {
        return Director() != nullptr
                   ? Director()->GameObject().template GetComponentInChildren<SeatedTurn>()
                   : nullptr;
    }
    ProbeStep* Probe() const {
        return Director() != nullptr
                   ? Director()->GameObject().template GetComponentInChildren<ProbeStep>()
                   : nullptr;
    }
    bool OverlayShown() const {
        engine::GameObject* overlay =
            Director() != nullptr ? Director()->ReconnectOverlay() : nullptr;
        return overlay != nullptr && overlay->ActiveSelf();
    }

    // The reconnect requests the peer received, as sent.
    std::vector<std::string> ReconnectRequests() const { return socketPeer.Received("G8"); }
    std::string ReconnectRequest() const {
        return "G8{777," + std::to_string(kUserId) + "," + token + "}";
    }
    // Waits until the client sent n reconnect requests.
    bool AwaitReconnectRequests(std::size_t n) {
        return PumpUntil([&] { return ReconnectRequests().size() >= n; }, std::chrono::seconds(10));
    }
    // The "trackEvent" bodies for event id.
    std::size_t TrackedTimes(int32_t id) const {
        std::size_t n = 0;
        for (const auto& body : server.Received("trackEvent"))
            n += body.value("eId", 0) == id ? 1 : 0;
        return n;
    }
    std::size_t SentStartingWith(const std::string& prefix) const {
        return static_cast<std::size_t>(
            std::count_if(sent.begin(), sent.end(),
                          [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
    }
    std::size_t DeviceCalls(const std::string& call) const {
        const auto& calls = device.Calls();
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }

    std::unique_ptr<FakeMatchScript> script;
    // A replaced script, kept until the peer stops: its handler may still be running.
    std::unique_ptr<FakeMatchScript> retiredScript;
    GameStateService* gameState = nullptr;
    std::string token;
    bool withOverlay = true;
    std::vector<std::string> lobbyScenes;
    engine::ScopedSubscription lobbyWatch;
};
