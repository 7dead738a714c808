#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "lobby/LobbyManager.h"
#include "platform/common/SerializedDictionary.h"

class QuarloAdapter;

// The platform's lobby manager: the lobby scene's start-up with the
// platform's features. Each entry hands "jFs" to the level-gated features
// and starts energy, battle pass, crafting, missions and race from the login
// answer (a first entry after login or reload creates the controllers and
// asks the servers; a return from a match only refreshes the race progress
// and reloads the village), plays "LobbyMusic" while enabled, reports the
// first-session funnel and the REST tracking milestones 2 and 4, hides the
// start-up screen when the lobby is ready and fires in-app-message event "1"
// after a login. It keeps LobbyManager::State() current: PostLogin after
// every app reload, ReturnToLobby at the first change of the active scene
// after its start.
//
// A feature module that did not start (no crafting controller, no missions,
// race or battle-pass controller after its set-up) costs one Debug line and
// its step completes. A tracking milestone is asked for only when the
// tracking rules would send it; otherwise one Debug line says which rule
// holds it back. Main thread only.
class QuarloLobbyManager : public LobbyManager {
public:
    static constexpr const char* LOBBY_SCENE = "Lobby";
    static constexpr const char* LOBBY_MUSIC = "LobbyMusic";
    static constexpr const char* MISSIONS_SERVER_NAME = "Missions";
    static constexpr const char* RACE_SERVER_NAME = "Race";
    static constexpr const char* BATTLE_PASS_SERVER_NAME = "REST_JAVA";
    static constexpr const char* LOGIN_SERVER_NAME = "REST_PHP";
    static constexpr float MISSIONS_TIMER_OVER_MAX_RANDOM_DELAY_SECONDS = 5.0f;
    static constexpr const char* INITIALIZED_START_EVENT = "LD:160_Lobby_Manager_Initialized_Start";
    static constexpr const char* IMS_LOGIN_EVENT_TRIGGERED =
        "LD:180_Lobby_Manager_IMS_Login_Event_Triggered";
    static constexpr int32_t START_SCENE_LOADED_EVENT = 2;
    static constexpr int32_t FIRST_IMS_POPUP_EVENT = 3;
    static constexpr int32_t LOBBY_IS_INTERACTABLE_EVENT = 4;

    // Channels of the lobby's first-session funnel events.
    static const std::vector<std::string>& AnalyticsChannels();
    // Texts that block a funnel event once a sent one contains them.
    static const std::vector<std::string>& DontSendMatches();

    // The tracking events that must have fired before event 2, and before
    // and against event 4.
    std::vector<int32_t> _startSceneLoadedDependencyEvents{1};
    std::vector<int32_t> _lobbyIsInteractableDependencyEvents{1, 2, 3};
    std::vector<int32_t> _lobbyIsInteractableBlockerEvents{5};
    // The game's unlockable-feature ids and names (set in the scene); read
    // in the order of its lists.
    SerializedDictionary<int32_t, std::string> _gameFeaturesMap;

    // Raised at the end of each lobby start-up.
    engine::Event<> OnInitializationDone;

    // The platform's host-game adapter, which every feature gets in every
    // adapter role.
    static QuarloAdapter& QOAdapter();

protected:
    void Start() override;
    void Enabled() override;
    void Disabled() override;

    engine::Task<void> Initialize(const engine::Json& jsonData) override;
    void DoneLobbyInitialization() override;
    engine::Task<void> InitializeEnergySystem(const engine::Json& jsonData) override;
    engine::Task<void> InitializeBattlePass(const engine::Json& jsonData) override;
    engine::Task<void> InitializeCrafting(const engine::Json& jsonData) override;
    engine::Task<void> InitializeLeaderboard(const engine::Json& jsonData) override;
    engine::Task<void> InitializeMissions(const engine::Json& jsonData) override;
    engine::Task<void> InitializeRace(const engine::Json& jsonData) override;
    void FireEndOfFlowImsEvent() override;
    bool IsShowingPopups() override;
    void ClosePopups() override;

    // Hands "jFs" with the game's features to the level-gated features;
    // without a "jFs" list, one Debug line and no features.
    virtual void InitializeUnlockableFeatures(const engine::Json& jsonData);
    // Creates the missions controller on the "Missions" host.
    virtual void CreateMissionsHost();
    // The same, with the missions' comms of the older server protocol or not.
    void CreateMissionsController(bool useLegacyComms);
    // Starts the missions' lobby flow (nothing to show), not awaited.
    virtual void PlayMissionBannersFlowTask();
    // Asks for tracking event 4 when its rules would send it.
    virtual void SendTrackingLobbyIsInteractable();

    // Every shown balance view but energy's rolls from the balance the
    // player last saw to the current one, so that what a match and its end
    // game paid shows. The game's return flow calls it once its tabs are
    // built.
    virtual void UpdateBalances();
    // A first entry after login or reload (not a return from a match).
    static bool IsFirstEntry();
    // Makes "Lobby" the active scene and places the village in it; leaving
    // the lobby meanwhile ends the wait with a Debug line.
    engine::Task<void> LoadCrafting();
    void OnLastPopupClosed();

private:
    void ResetState();
    void ActiveSceneChanged(engine::Scene* from, engine::Scene* to);
    // Whether the tracking rules would send eventId now; if not, one Debug
    // line names the event and the rule.
    static bool TrackingWouldSend(int32_t eventId, const std::vector<int32_t>& dependencies,
                                  const std::vector<int32_t>& blockers);
    static void TrackOnce(int32_t eventId, const std::vector<int32_t>& dependencies,
                          const std::vector<int32_t>& blockers);

    engine::ScopedSubscription m_reload;
    engine::ScopedSubscription m_activeSceneChanged;
    engine::ScopedSubscription m_lastPopupClosed;
};
