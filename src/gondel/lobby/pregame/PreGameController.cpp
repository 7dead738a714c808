/*
 * Runs the pre-game popup from creation to display. CreatePreGamePopup awaits the view,
 * initializes it and goes on to UpdatePreGamePopup, which awaits GetPreGameData and passes either
 * the view data or the failure to the view. The table, the view reference, the momentum model and
 * the boosters are members shared by these flows, so a later call replaces what an earlier one
 * stored. The booster choice and added goods are passed on to the boosters controller.
 */
#include "gondel/lobby/pregame/PreGameController.h"

#include <cctype>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "cardgame/services/TaskUtils.h"
#include "engine/core/WorldScoped.h"
#include "engine/data/Json.h"
#include "engine/tasks/Forget.h"
#include "gondel/lobby/pregame/PreGamePopupView.h"
#include "goods/QuarloGoodsList.h"
#include "lobby/model/LobbyModels.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/rest/Response.h"

namespace {

// Per world, so that each run (and each test) starts with a first popup.
struct PreGameStatics {
    bool isFirstPreGamePopupCreation = true;
};

bool& IsFirstPreGamePopupCreation() {
    return engine::WorldScoped<PreGameStatics>::GetOrCreate().isFirstPreGamePopupCreation;
}

// Absent or mistyped members read as 0, false or empty.
int32_t Int32(const engine::Json& object, std::string_view key) {
    return LenientJson::Int32(&object, key);
}
int64_t Int64(const engine::Json& object, std::string_view key) {
    return LenientJson::Int64(&object, key);
}
std::string Text(const engine::Json& object, std::string_view key) {
    return LenientJson::Text(&object, key).value_or("");
}
// Takes true or the number 1 as set; false, 0, 2 or an absent member read as not set.
bool Flag(const engine::Json& object, std::string_view key) {
    const engine::Json* value = LenientJson::Member(&object, key);
    if (value != nullptr && value->is_boolean())
        return value->get<bool>();
    return LenientJson::Int32(value) == 1;
}

// The momentum state by its letter only: the numbers that the momentum
// message's reader also takes are no state here.
MomentumState MomentumStateByName(const std::string& name) {
    // The cast matters because isalpha is undefined for a negative char. An empty text, "3" or
    // "WW" fails the test and gives MomentumState::N.
    const bool letter = name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]));
    return letter ? ParseMomentumState(name) : MomentumState::N;
}

}  // namespace

PreGameController::PreGameController(std::unique_ptr<QuarloRestClient> preGameRestClient)
    : _preGameRestClient(std::move(preGameRestClient)) {}

PreGameController::~PreGameController() {
    // The client's end resumes the flows awaiting it there and then: they
    // must find the rest of the controller alive.
    _preGameRestClient.reset();
}

engine::Task<void> PreGameController::CreatePreGamePopup(
    std::shared_ptr<LobbyTableModel> lobbyTableModel, bool variantTable,
    int32_t specificBetRequest) {
    if (!lobbyTableModel) {
        QuarloLogger::Error("PreGameController - CreatePreGamePopup called without a table");
        co_return;
    }
    // Kept before the first await, and so even when no popup comes of it; the win-streak cheat
    // takes its table id from here.
    _lobbyTableModel = lobbyTableModel;
    _preGamePopupView = co_await _preGamePopupAbCreator.CreatePreGamePopupFlowView();
    if (!_preGamePopupView) {
        QuarloLogger::Error("PreGameController -_preGamePopupView is null");
        co_return;
    }
    _preGamePopupView->InitPopup(variantTable);
    co_await UpdatePreGamePopup(std::move(lobbyTableModel), specificBetRequest);
    // Cleared only after the update, because GetPreGameData copies the flag into the view data:
    // cleared earlier, the first popup would be told it is not the first. The return above for a
    // missing view leaves the flag set for the next attempt.
    IsFirstPreGamePopupCreation() = false;
}

engine::Task<void> PreGameController::UpdatePreGamePopup(
    std::shared_ptr<LobbyTableModel> lobbyTableModel, int32_t specificBetRequest) {
    if (!lobbyTableModel) {
        QuarloLogger::Error("PreGameController - UpdatePreGamePopup called without a table");
        co_return;
    }
    PreGameData data = co_await GetPreGameData(lobbyTableModel->TableId, specificBetRequest);
    if (!data.viewData) {
        OnBadPopupData(data.didFailBecauseOfNetworkError);
        co_return;
    }
    data.viewData->LobbyTableModel = std::move(lobbyTableModel);
    // The view is looked up after the request, as the popup may have gone while it was awaited;
    // the data is then dropped without a log line.
    if (PreGamePopupView* view = _preGamePopupView.Get()) {
        engine::Task<void> shown = view->ShowPopupData(std::move(*data.viewData));
        co_await shown;
    }
}

engine::Task<PreGameController::PreGameData> PreGameController::GetPreGameData(
    int32_t tableId, int32_t specificBetRequest) {
    engine::Json body = engine::Json::object();
    body["tId"] = tableId;
    const Response response = co_await _preGameRestClient->SendRequest(
        GET_PREGAME_DATA, std::move(body), {}, true, GET_PREGAME_DATA_PREFIX);
    // Points into response, which therefore has to stay in scope for as long as the members are
    // read.
    const engine::Json* node = response.JsonNode();
    if (!response.Success() || node == nullptr)
        co_return PreGameData{std::nullopt, response.DidFailBecauseOfNetworkError()};

    // Without the momentum object or the booster-bar balance the popup has
    // nothing to show: the popup is told, instead of loading for ever.
    const engine::Json* momentum = LenientJson::Member(node, PRE_GAME_POPUP_KEY);
    const bool hasMomentum = momentum != nullptr && momentum->is_object();
    // Tests presence rather than value, so a balance of 0 is a good answer.
    const bool hasBalance = LenientJson::Int32(LenientJson::Member(node, "iGBBs")).has_value();
    if (!hasMomentum || !hasBalance) {
        QuarloLogger::Error(std::string("PreGameController - bad ") + GET_PREGAME_DATA +
                            " answer: " + (hasMomentum ? "" : "no \"pmDa\" object ") +
                            (hasBalance ? "" : "no \"iGBBs\" number"));
        co_return PreGameData{std::nullopt, false};
    }
    // Runs after both checks and before the boosters are read, so a fault in the boosters' part
    // does not hold back the momentum update.
    _momentumController.InitModel(MomentumStateByName(Text(*momentum, "aMm")),
                                  Int32(*momentum, "mMl"), Int32(*momentum, "wGs"),
                                  Int32(*momentum, "tGs"), Flag(*momentum, "iFt"));

    ::PreGameBoostersModel::BoosterList boosters;
    // Boosters are collected in a local list, so a throw loses only the entries from the faulty
    // one on: with [object, object, 5] the third entry throws and two boosters go on to the popup.
    try {
        const engine::Json* boostersData = LenientJson::Member(node, "pGBDa");
        if (boostersData == nullptr || !boostersData->is_object())
            throw std::runtime_error("no \"pGBDa\" object");
        const engine::Json* items = LenientJson::Member(boostersData, "uPBr");
        if (items != nullptr && !items->is_null() && !items->is_array())
            throw std::runtime_error("\"uPBr\" is not an array");
        // An absent or null "uPBr" means no boosters: the count is 0 and no Error line is written.
        const size_t count = items != nullptr && items->is_array() ? items->size() : 0;
        for (size_t i = 0; i < count; ++i) {
            const engine::Json& item = (*items)[i];
            // A null entry is skipped, but its position still counts: [object, null, object] gives
            // boosters with the texts "RV10" and "RV12".
            if (item.is_null())
                continue;
            if (!item.is_object())
                throw std::runtime_error("booster " + std::to_string(i) + " is not an object");
            const int32_t boosterId = Int32(item, "bId");
            // The locked-selection flag is carried over, by booster type, from the list still in
            // the model. That works only because SetBoosters comes after the loop; called earlier,
            // it would replace the list this check searches.
            auto booster = std::make_shared<PreGameBoosterModel>(
                static_cast<BoostersTypes>(boosterId), Int64(item, "bLc"), Int32(item, "bMLl"),
                "RV" + std::to_string(i + 10), Text(item, "bSl"), Int64(item, "eTg"),
                Text(item, "bSt"), Text(item, "bTp"),
                _preGameBoostersController.CheckIfBoosterIsLockedSelected(boosterId));
            booster->UpdateBoosterState();
            boosters.push_back(std::move(booster));
        }
    } catch (const std::exception& error) {
        QuarloLogger::Error(std::string("Error parsing pregame boosters data ") + error.what());
    }
    // Passes a copy of the list, as the local one is moved into the view data below. Both lists
    // point at the same boosters, so a count changed through the controller shows in the popup's
    // models too. This also runs after a fault, and then replaces the old list with whatever was
    // read, even nothing.
    _preGameBoostersController.SetBoosters(boosters);

    _superCubeBalance = Int32(*node, "iGBBs");
    _superCubeInfiniteDuration = Int64(*node, "iGBTe");
    PreGamePopupViewData viewData;
    viewData.BoosterModels = std::move(boosters);
    viewData.MomentumModel = _momentumController.MomentumModel();
    // Both bets are passed on without choosing between them; the server's reads as 0 when absent,
    // the caller's is -1 when none was asked for.
    viewData.ChosenBetFromServer = Int32(*node, "lBt");
    viewData.ChosenBetFromIMS = specificBetRequest;
    viewData.IsFirstPreGamePopupCreation = IsFirstPreGamePopupCreation();
    co_return PreGameData{std::move(viewData), false};
}

void PreGameController::OnBadPopupData(bool didFailBecauseOfNetworkError) {
    PreGamePopupView* view = _preGamePopupView.Get();
    if (view == nullptr) {
        QuarloLogger::Error("UpdatePreGamePopup has Failed - _preGamePopupView is null");
        return;
    }
    view->OnBadData(didFailBecauseOfNetworkError);
}

bool PreGameController::TryUpdatePreGamePopupByGoodsList(const QuarloGoodsList* addedGoods) {
    if (addedGoods == nullptr || addedGoods->Goods.empty())
        return false;
    // The counts change before the view is told, so its refresh finds the new ones. Without a
    // popup the boosters are still updated and the result is still true.
    _preGameBoostersController.UpdateDataFromGoods(*addedGoods);
    if (PreGamePopupView* view = _preGamePopupView.Get())
        view->UpdatePopupByGoodsList(*addedGoods);
    return true;
}

void PreGameController::SaveSelectedBoosters(::PreGameBoostersModel::BoosterList selectedBoosters) {
    _preGameBoostersController.SaveSelectedBoosters(std::move(selectedBoosters));
}

std::vector<int32_t> PreGameController::GetSelectedBoostersId() const {
    return _preGameBoostersController.GetUserSelectedBoostersId();
}

void PreGameController::ResetSelectedBoosters() {
    _preGameBoostersController.ResetUserSelectedBoosters();
}

::PreGameBoostersModel& PreGameController::PreGameBoostersModel() {
    return _preGameBoostersController.PreGameBoostersModel();
}

const std::shared_ptr<::MomentumModel>& PreGameController::MomentumModel() const {
    return _momentumController.MomentumModel();
}

// This is no coroutine, so the table check and its Warn line happen during the call itself.
engine::Task<void> PreGameController::SetMomentumWinStreakViaCheat(int32_t newWinAmount) {
#if GONDEL_DEV_TOOLS
    if (!_lobbyTableModel) {
        QuarloLogger::Warn(std::string("Not sending ") + SET_MOMENTUM_WIN_GAMES_CHEAT +
                           ": no pre-game popup's table yet");
        return engine::Task<void>();
    }
    // The table id is copied into the coroutine's parameters, so the exchange does not depend on
    // the table model while it waits.
    engine::Task<void> sent =
        TaskUtils::DoTask(SendMomentumWinGamesCheat(_lobbyTableModel->TableId, newWinAmount),
                          SET_MOMENTUM_WIN_GAMES_TASK_NAME, TaskType::None);
    engine::Forget(sent, SET_MOMENTUM_WIN_GAMES_TASK_NAME);
    return sent;
#else
    (void)newWinAmount;
    QuarloLogger::Warn(std::string("Not sending ") + SET_MOMENTUM_WIN_GAMES_CHEAT +
                       ": cheats exist only in development builds");
    return engine::Task<void>();
#endif
}

engine::Task<void> PreGameController::SendMomentumWinGamesCheat(int32_t tableId,
                                                                int32_t newWinAmount) {
    engine::Json body = engine::Json::object();
    body["tId"] = tableId;
    body["wGs"] = newWinAmount;
    const Response response =
        co_await _preGameRestClient->SendRequest(SET_MOMENTUM_WIN_GAMES_CHEAT, std::move(body), {},
                                                 true, SET_MOMENTUM_WIN_GAMES_CHEAT_PREFIX);
    const engine::Json* node = response.JsonNode();
    // Checked before Success, because the log line for a refusal reads its fields from the node.
    if (node == nullptr) {
        QuarloLogger::Warn(std::string("Response to ") + SET_MOMENTUM_WIN_GAMES_CHEAT +
                           " returned null");
        co_return;
    }
    if (!response.Success())
        QuarloLogger::WarnFormat("Failed to {0}. status: {1}, errorMessage:{2}, errorNumber: {3}",
                                 SET_MOMENTUM_WIN_GAMES_CHEAT, Text(*node, "sts"),
                                 Text(*node, "eMe"), Int32(*node, "eNr"));
}
