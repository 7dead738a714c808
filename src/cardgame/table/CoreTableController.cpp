/*
 * Remembers which lobby table a match uses and loads the game scene again for a reconnection.
 * ReconnectToTable resolves the id through GetTableModelWithId against the lobby's current
 * catalogue. The login hook is registered on construction and forwards to the virtual OnLogin.
 */
#include "cardgame/table/CoreTableController.h"

#include <charconv>
#include <cstdint>

#include "engine/tasks/Forget.h"
#include "lobby/model/LobbyModels.h"
#include "lobby/model/LobbyTablesController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/Response.h"
#include "platform/scenes/QuarloSceneManager.h"

CoreTableController::CoreTableController() {
    // The lambda captures this and calls the virtual method, so a derived controller's override
    // receives the login.
    m_onLogin.Register([this](const Response& response) { OnLogin(response); }, LOGIN_PRIORITY);
}

CoreTableController::~CoreTableController() = default;

void CoreTableController::ReconnectToTable(const std::string& tableID) {
    // The flag and the table are set before the load starts, so the new scene can already read
    // them.
    IsReconnection = true;
    SelectedTableModel = GetTableModelWithId(tableID);
    engine::Forget(QO::C().SceneManager().LoadSceneAsync(GAME_SCENE_NAME),
                   "CoreTableController.ReconnectToTable");
}

std::shared_ptr<LobbyTableModel> CoreTableController::GetTableModelWithId(
    const std::string& tableID) const {
    int32_t id = 0;
    const char* end = tableID.data() + tableID.size();
    const auto [stop, error] = std::from_chars(tableID.data(), end, id);
    // The whole string must be a number that fits 32 bits: "42" passes, while "42a" stops early, "
    // 42" has no leading digit and "3000000000" is out of range.
    if (tableID.empty() || error != std::errc() || stop != end) {
        QuarloLogger::Error("Can't parse table id into int: " + tableID);
        return nullptr;
    }
    LobbyTablesController* tables = LobbyTablesController::Instance();
    const LobbyRoomsModel* model = tables != nullptr ? tables->LobbyModel() : nullptr;
    if (model == nullptr)
        return nullptr;
    // The catalogue may hold null entries, which are skipped; the first match wins.
    for (const auto& table : model->AllTables)
        if (table && table->TableId == id)
            return table;
    return nullptr;
}

void CoreTableController::OnLogin(const Response& /*response*/) {}
