#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "gondel/lobby/pregame/PreGameBoostersController.h"
#include "gondel/lobby/pregame/PreGamePopupABCreator.h"
#include "gondel/lobby/pregame/PreGamePopupViewData.h"
#include "gondel/presentation/MomentumController.h"

class PreGamePopupView;
class QuarloGoodsList;
class QuarloRestClient;
struct LobbyTableModel;

// The pre-game popup's controller: makes the popup from the template that
// experiment 11 chooses, asks the game server for the table's pre-game data
// ("getPreGamePopupData"), turns the answer into the momentum model, the
// booster models and the popup's view data, and hands them to the popup.
// It keeps the player's booster choice from the press of play until the
// match's find-game request takes it, and in development builds it sets the
// momentum win streak on the server.
//
//   controller.CreatePreGamePopup(table, false, -1);   // started, not awaited
//
// One per run, made by the game root with the REST client of the server
// host "Game", which it owns; it must outlive the flows it starts (the game
// root keeps it to the end). Main thread only.
class PreGameController {
public:
    static constexpr const char* GET_PREGAME_DATA = "getPreGamePopupData";
    static constexpr const char* GET_PREGAME_DATA_PREFIX = "game/pregamepopup/";
    static constexpr const char* SET_MOMENTUM_WIN_GAMES_CHEAT = "setMomentumWinGames";
    static constexpr const char* SET_MOMENTUM_WIN_GAMES_CHEAT_PREFIX = "lobby/cheat/";
    static constexpr const char* PRE_GAME_POPUP_KEY = "pmDa";
    // The name the cheat's exchange is awaited under.
    static constexpr const char* SET_MOMENTUM_WIN_GAMES_TASK_NAME =
        "Wait for setMomentumWinGames request";

    // The outcome of one data request: the view data, or none and whether
    // the request failed because of the network.
    struct PreGameData {
        std::optional<PreGamePopupViewData> viewData;
        bool didFailBecauseOfNetworkError = false;
    };

    explicit PreGameController(std::unique_ptr<QuarloRestClient> preGameRestClient);
    // Ends the requests in flight (as cancelled) while the controller is
    // still whole.
    ~PreGameController();
    PreGameController(const PreGameController&) = delete;
    PreGameController& operator=(const PreGameController&) = delete;

    // Makes the popup for the table and fills it: the template, InitPopup
    // (its loading state), then UpdatePreGamePopup. specificBetRequest is a
    // bet multiplier to preselect, -1 for none. Once a popup was made, the
    // run's first-popup flag is cleared, also when its data failed. No table:
    // an Error line, nothing made. No popup object: an Error line.
    engine::Task<void> CreatePreGamePopup(std::shared_ptr<LobbyTableModel> lobbyTableModel,
                                          bool variantTable, int32_t specificBetRequest);
    // Requests the table's data and shows it in the last popup, or hands the
    // failure to it (OnBadPopupData). No table: an Error line, no request.
    engine::Task<void> UpdatePreGamePopup(std::shared_ptr<LobbyTableModel> lobbyTableModel,
                                          int32_t specificBetRequest);
    // The data exchange: signed, {"tId": tableId}, the client's retries and
    // time-out. A refusal gives none with the response's network flag; an
    // answer without the "pmDa" object or the "iGBBs" number is bad data
    // (none, not by the network; an Error line) and changes nothing. A good
    // answer fills the momentum model (its OnDataUpdated once) and replaces
    // the boosters; a fault in the boosters' part is logged and keeps the
    // boosters read before it.
    engine::Task<PreGameData> GetPreGameData(int32_t tableId, int32_t specificBetRequest);
    // Hands a failure to the last popup (which closes and shows the error
    // popup); an Error line without one.
    void OnBadPopupData(bool didFailBecauseOfNetworkError);
    // Booster goods added while the popup is open: false for a missing or
    // empty list; otherwise adds the goods to the boosters, lets the popup
    // refresh its booster panel and returns true.
    bool TryUpdatePreGamePopupByGoodsList(const QuarloGoodsList* addedGoods);
    // The player's booster choice, kept when play is pressed.
    void SaveSelectedBoosters(::PreGameBoostersModel::BoosterList selectedBoosters);
    // The type of each kept booster, in order (empty when none is kept).
    std::vector<int32_t> GetSelectedBoostersId() const;
    // The find-game request took the choice: it is unlocked and emptied.
    void ResetSelectedBoosters();
    ::PreGameBoostersModel& PreGameBoostersModel();
    // The one momentum model of the pre-game flow (never null).
    const std::shared_ptr<::MomentumModel>& MomentumModel() const;
    // Development builds: sends "setMomentumWinGames" (signed, {"tId" of
    // the last popup's table, "wGs": newWinAmount}) and logs a Warn line for
    // no answer or a refusal; without a popup's table a Warn line and
    // nothing sent. Other builds: a Warn line, nothing sent. Started without
    // being awaited; the returned task (already forgotten) ends with it.
    engine::Task<void> SetMomentumWinStreakViaCheat(int32_t newWinAmount);

private:
    engine::Task<void> SendMomentumWinGamesCheat(int32_t tableId, int32_t newWinAmount);

    MomentumController _momentumController;
    PreGameBoostersController _preGameBoostersController;
    PreGamePopupABCreator _preGamePopupAbCreator;
    std::unique_ptr<QuarloRestClient> _preGameRestClient;
    std::shared_ptr<LobbyTableModel> _lobbyTableModel;
    engine::Ref<PreGamePopupView> _preGamePopupView;
    // The booster bar's balance and infinite-use time of the last answer;
    // kept for the booster bar, read by nothing yet.
    int32_t _superCubeBalance = 0;
    int64_t _superCubeInfiniteDuration = 0;
};
