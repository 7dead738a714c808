#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector2.h"
#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "gondel/lobby/comets/GondelCometGoodsConfigMap.h"
#include "lobby/manager/QuarloLobbyManager.h"

class QuarloGood;
class QuarloGoodsList;

// The game's lobby manager: the Lobby scene's manager component, the
// platform's lobby start-up adapted to the card game. On top of it:
//   - a login answer that reports maintenance ("mae") starts nothing;
//   - a first entry asks the server for an unfinished match ("getActiveGame")
//     and, when there is one, reconnects to its table instead of showing the
//     lobby (no tutorial, no deep-link claim, no in-app-message event "1");
//   - the unlockable features get the game's feature ids, the battle pass is
//     the game's, the missions controller runs in legacy mode;
//   - once the lobby is ready: the deep-link bonus claim and the tutorial
//     gate, which loads the scene "FTUE" for a new player or shows the lobby
//     (with the crafting tutorial popup at crafting level 1).
//
// The gate reads three integers of the device store, per user (the decimal
// user id followed by "FTUE", "FTUE_ABTest" or "FTUE_ForceTest"): the
// tutorial key (1 once the tutorial was started here; written just before
// the scene loads, so it is offered once), the variant (0 straight to the
// tutorial, 1 ask first, 2 no tutorial) and the forcing key. Its outcome
// events are sent at most once per run: the first tutorial event blocks the
// later ones.
//
// The lobby's first entry animation after the start-up plays the return
// flow, once per manager (OnBackToLobby): the goods won since the last
// return fly as comets into their counters, screen by screen as
// _gondelCometGoodsConfigMap plans them, and the race shows its progress
// (with nothing won the balances are simply refreshed); then the missions'
// lobby flow with the won goods, which are cleared, the unlockable
// features' flow, and the in-app-message event "11" when the document holds
// decisions for it (after the unlock popups have closed when a feature was
// just unlocked). Lobby input is blocked meanwhile only when an unlock or
// event "11" is due; the blocker is hidden however the flow ends.
//
// Also, as before, the balance the lobby shows as last seen, which the table
// boot stores after a buy-in (StoreCurrentBalanceInPrefs).
//
// A failing unfinished-match check counts as no unfinished match; one that
// throws, or a statistics request that throws, also sends the funnel event
// "LD:190_FtueFail:ExceptionThrown" and is logged, and the lobby is shown.
// One per lobby scene; Instance() is the one that started last. Main thread
// only.
class GondelLobbyManager : public QuarloLobbyManager {
public:
    static constexpr const char* FTUE_SCENE_PREFIX = "FTUE";
    static constexpr const char* FTUE_AB_TEST_PARAM = "FTUE_ABTest";
    static constexpr const char* FTUE_FORCE_TEST_PARAM = "FTUE_ForceTest";
    static constexpr int32_t FTUE_ABTEST_A = 0;
    static constexpr int32_t FTUE_ABTEST_B = 1;
    static constexpr int32_t FTUE_ABTEST_C = 2;
    static constexpr const char* FTUE_QUESTION = "Lobby/Popups/FTUE/Question_Main";
    static constexpr const char* FTUE_ACCEPT = "Lobby/Popups/FTUE/Question_Accept";
    static constexpr const char* FTUE_DECLINE = "Lobby/Popups/FTUE/Question_Decline";
    static constexpr const char* FTUE_POPUP_KEY = "CraftingFtueLobbyPopup";
    static constexpr const char* LOGIN_MAINTENANCE_KEY = "mae";
    static constexpr const char* BALANCE_UPDATE_SOUND_KEY = "Coins_Into_Currency_Single_Lobby";
    static constexpr const char* DEEP_LINK_BONUS_POPUP = "GondelDeepLinkBonusAwardedPopup";
    static constexpr const char* RECONNECT_MESSAGE = "Reconnecting to game";
    static constexpr const char* RECONNECT_TITLE = "Reconnecting";

    // The funnel events of the tutorial gate.
    static constexpr const char* FTUE_NOT_SHOWING = "LD:190_FtueFail:NotShowingFtue";
    static constexpr const char* FTUE_TEST_B = "LD:190_FtueFail:Test_B";
    static constexpr const char* FTUE_CLOSED_QUESTION = "LD:190_FtueFail:ClosedFtueQuestion";
    static constexpr const char* FTUE_PLAYED_ALREADY = "LD:190_FtueFail:FtuePlayedAlready";
    static constexpr const char* FTUE_EXCEPTION_THROWN = "LD:190_FtueFail:ExceptionThrown";
    static constexpr const char* FTUE_START = "LD:200_FTUE_start";
    static constexpr const char* CRAFTING_FTUE_START = "LD:400_Crafting_FTUE_start";

    // What "getActiveGame" answers when there is no unfinished match.
    static constexpr int32_t NO_ACTIVE_GAME_ERROR = 1;
    static constexpr int32_t NO_ACTIVE_GAME = -1;

    // The manager of the lobby scene that started last; null once it is gone.
    static GondelLobbyManager* Instance();
    // The game's unlockable-feature ids 100 to 109 and their names, in order.
    static const std::vector<std::pair<int32_t, std::string>>& GameFeaturesMap();

    // Writes currentBalance as decimal text under the currency's key in the
    // device store.
    static void StoreCurrentBalanceInPrefs(const std::string& currencyType, int64_t currentBalance);
    // "Currency" + currencyType + the user's id ("CurrencyC1000001"); the
    // key CurrencyBalanceView reads.
    static std::string GetUserLastSeenBalancePrefsKey(const std::string& currencyType);

    // The table id of the player's unfinished match, or NO_ACTIVE_GAME: also
    // for no answer (Error line), a refusal (Error line unless its "eNr" is 1)
    // and a match whose "tId" or "gId" is 0.
    virtual engine::Task<int32_t> UserHasActiveGame();
    // Hides the start-up screen, shows "Reconnecting to game" until the
    // active scene next changes and reconnects to the table. Not awaited.
    void SendUserToActiveGameFlow(int32_t activeGameTableId);

    // The tutorial gate: true only when the scene "FTUE" is being loaded;
    // otherwise the lobby is shown (now or after the tutorial question).
    bool TryStartFtue();
    // Stores 1 under the tutorial key and loads "FTUE" when the key holds 0
    // (true); else shows the lobby (false).
    bool ShowFtueIfValid();
    // The entry animation (now, or once the popups have closed) and the
    // crafting tutorial popup when due.
    void ShowLobby();
    void PlayLobbyEntryAnimation();
    // The popup "CraftingFtueLobbyPopup" when the crafting tutorial exists,
    // is not completed and the crafting level is 1.
    void ShowCraftingFtue();
    // Claims a pending deep link's bonus with the game's reward popup; not
    // awaited.
    void ClaimDeepLinkBonus();

    // Installs the game's statuses of the missions, leaderboard and buy-page
    // tabs in the tab registry.
    static void OverrideMissionsTabStatus();
    static void OverrideLeaderboardTabStatus();
    static void OverrideBuyPageTabStatus();
    static void OverrideTabStatuses();

    // The tutorial key's value (0 when not stored), and whether it holds 0.
    int32_t GetCurrFtueSceneName() const;
    bool IsCurrFtueValid() const;
    // The signed-in user's decimal id (as read at the start-up) + addOn.
    std::string GetUserIdBaseString(const std::string& addOn) const;

    void StopLobbyBackgroundMusic();
    // Stops all audio; runs once at the app reload after a Lobby started.
    static void Clear();

    // Whether the server reported an unfinished match at this start-up.
    bool HasActiveGame() const { return _hasActiveGame; }

    // --- the return to the lobby ---
    // The handler of the entry animation: unhooks itself and starts the flow.
    void OnBackToLobby();
    // The flow; owned by this manager (it ends when the manager goes).
    engine::Task<void> BackToLobbyTask();
    // Waits _delayUntilStartComets, then flies the goods screen by screen.
    engine::Task<void> RunGoodsComet(QuarloGoodsList goodsList);
    // Starts the good's comet from _cometStartPos moved by offset (not
    // awaited) and plays its kind's sound, with the balance sound for coins.
    void ExecuteGoodsComets(const QuarloGood& good, engine::Vector2 offset);
    // The race's lobby flow.
    engine::Task<void> RunMetaComets();
    // Once the tab panel is built, every active balance view but energy's
    // rolls to the current balance. Not awaited; ends quietly with the
    // manager.
    void UpdateBalances() override;
    // Completes when the tab panel has been built (at once when it was);
    // no time-out.
    engine::Task<void> AwaitTabsBuild();
    // The list exists and holds a good.
    static bool DidReceiveEndgameAwards(const QuarloGoodsList* goodsList);
    // The feature the journey last counted towards is no longer locked: its
    // unlock popup is about to show.
    bool IsFeatureGoingToBeUnlocked() const;
    // The in-app-message document holds the event with a decision.
    static bool CheckEvent(const std::string& eventName);
    engine::Task<void> RunUnlockableFeaturesFlow();
    // Fires event "11" once the popups after an unlock have closed.
    void OnUnlockPopupClosed();
    static void TriggerIMSEvent(const std::string& eventToTrigger);

    // Set in the scene.
    GondelCometGoodsConfigMap _gondelCometGoodsConfigMap;
    float _delayUntilStartComets = 1.0f;  // seconds
    engine::Ref<engine::RectTransform> _cometStartPos;
    // The game's comets by good type code, flown in place of the comet
    // content's while the lobby is enabled.
    SerializedDictionary<std::string, std::shared_ptr<engine::Template>> _cometTemplates;

protected:
    void Start() override;
    void Enabled() override;
    void Disabled() override;

    engine::Task<void> Initialize(const engine::Json& jsonData) override;
    engine::Task<void> InitializeFeatures(const engine::Json& jsonData) override;
    engine::Task<void> InitializeOptionalFeatures(const engine::Json& jsonData) override;
    engine::Task<void> InitializeBattlePass(const engine::Json& jsonData) override;
    void FireEndOfFlowImsEvent() override;
    void CreateMissionsHost() override;
    void PlayMissionBannersFlowTask() override;

    // After the start-up: the deep-link claim and the tutorial gate, unless
    // an unfinished match was found.
    engine::Task<void> OnLobbyInitialized();
    // The game's ids to the unlockable features, from "jFs".
    void InitUnlockableFeatures(const engine::Json& jsonData);

    // Left for the flow that shows the unlocked features; not offered in
    // this start-up (the state has left PostLogin by the time the lobby is
    // ready).
    void MetaFeaturesShowProgress();
    engine::Task<void> MetaFeaturesShowProgressTask();

private:
    // The unfinished-match question and then the reconnect or the statistics.
    engine::Task<void> ReconnectOrFetchStatistics();
    static void SendFunnelEvent(const char* name);
    // Sets _cometTemplates as the comet controller's comets of their codes,
    // or removes those this manager set.
    void RegisterGameComets(bool enable);
    void ShowFtueQuestion();

    std::string _userID;
    bool _hasActiveGame = false;
    bool _sentEndOfFlowIMSEvent = false;

    engine::ScopedSubscription m_queryParamsUpdate;
    engine::ScopedSubscription m_entryAfterPopups;
    engine::ScopedSubscription m_interactableAfterPopups;
    engine::ScopedSubscription m_metaAfterPopups;
    engine::ScopedSubscription m_planUpdated;
    engine::ScopedSubscription m_backToLobby;
    engine::ScopedSubscription m_unlockPopupsClosed;
};
