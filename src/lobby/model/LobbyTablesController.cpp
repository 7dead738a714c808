/*
 * Replaces the lobby catalogue on each successful login answer and picks from it the tables that
 * the signed-in player's level allows. The constructor registers the login callback, which stores
 * the new model and then raises the parsed event. The queries read that model together with the
 * user's current level at the time of the call, so nothing has to be refreshed when the level
 * changes.
 */
#include "lobby/model/LobbyTablesController.h"

#include <algorithm>

#include "engine/core/WorldScoped.h"
#include "engine/net/OfflineMode.h"
#include "lobby/model/LobbyModelParser.h"
#include "platform/common/ActionUtilities.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloUserController.h"

namespace {

const QuarloUserModel* SignedInUser() {
    QuarloUserController* users = QuarloUserController::Instance();
    return users != nullptr ? users->UserModel() : nullptr;
}

}  // namespace

LobbyTablesController* LobbyTablesController::Instance() {
    // An existing controller is returned before the user controller is looked at, so that check
    // guards only the first creation.
    if (LobbyTablesController* existing = engine::WorldScoped<LobbyTablesController>::Get())
        return existing;
    if (QuarloUserController::Instance() == nullptr) {
        QuarloLogger::Error(
            "Cannot access LobbyTablesController without a UserController instance. Please call "
            "QuarloUserController.Initialize() first.");
        return nullptr;
    }
    return &engine::WorldScoped<LobbyTablesController>::GetOrCreate();
}

LobbyTablesController::LobbyTablesController() {
    m_onLogin.Register([this](const Response& response) { InitializeFromLogin(response); },
                       LOGIN_PRIORITY);
}

void LobbyTablesController::InitializeFromLogin(const Response& response) {
    if (!response.Success())
        return;
    // Stands in for an answer without a JSON node; it holds no "lby", so ParseLobbyData logs its
    // error and returns null. If the parse throws instead, the assignment below never happens and
    // the event is not raised.
    static const engine::Json none;
    // The offline sign-in carries no lobby: its tables come from the server.
    m_lobbyModel =
        engine::OfflineMode::NotOffered("the lobby's tables")
            ? nullptr
            : LobbyModelParser::ParseLobbyData(response.JsonNode() ? *response.JsonNode() : none);
    // Raised after the model is replaced, also when the new model is null, so listeners must test
    // LobbyModel() before using it.
    ActionUtilities::SafeInvoke(m_onLobbyDataParsed);
}

std::shared_ptr<LobbyTableModel> LobbyTablesController::GetHighestAvailableTable(
    bool ignoreSpecialTables) const {
    const QuarloUserModel* user = SignedInUser();
    if (m_lobbyModel == nullptr || user == nullptr) {
        QuarloLogger::Error("Login incomplete, cannot fetch highest level table yet.");
        return nullptr;
    }
    std::shared_ptr<LobbyTableModel> best =
        HighestAvailableTable(*m_lobbyModel, user->Level(), ignoreSpecialTables);
    if (best == nullptr)
        QuarloLogger::Error(
            "it seems that RoomsPanelModel is empty for some reason. Parsing error? Server error? "
            "What a mystery!");
    return best;
}

std::shared_ptr<LobbyTableModel> LobbyTablesController::HighestAvailableTable(
    const LobbyRoomsModel& model, int32_t level, bool ignoreSpecialTables) {
    std::shared_ptr<LobbyTableModel> best;
    for (const auto& room : model.Rooms) {
        if (room == nullptr)
            continue;
        for (const auto& page : room->Pages) {
            if (page == nullptr)
                continue;
            std::vector<std::shared_ptr<LobbyTableModel>> byLevel;
            for (const auto& table : page->Tables)
                if (table != nullptr)
                    byLevel.push_back(table);
            // Highest MinLevel first, so the first table that passes the tests below is the page's
            // best. The sort is stable to keep page order among equals. For level 10 and minimum
            // levels 5, 20 and 10, the order becomes 20, 10, 5: 20 is skipped and 10 is taken.
            std::stable_sort(byLevel.begin(), byLevel.end(), [](const auto& a, const auto& b) {
                return a->MinLevel > b->MinLevel;
            });
            for (const auto& table : byLevel) {
                if (ignoreSpecialTables && table->IsSpecialTable)
                    continue;
                if (table->MinLevel > level)
                    continue;
                // With >= a table from an earlier page or room wins a tie; with > the last one
                // would.
                if (best != nullptr && best->MinLevel >= table->MinLevel)
                    continue;
                best = table;
                break;
            }
        }
    }
    return best;
}

std::optional<std::vector<std::shared_ptr<LobbyTableModel>>>
LobbyTablesController::GetAllAvailableNonSpecialTables() const {
    if (m_lobbyModel == nullptr)
        return std::nullopt;
    std::vector<std::shared_ptr<LobbyTableModel>> available;
    const QuarloUserModel* user = SignedInUser();
    // An empty list here means that there is a catalogue but no user, while nullopt above means
    // that there is no catalogue.
    if (user == nullptr)
        return available;
    for (const auto& table : m_lobbyModel->AllTables)
        if (table != nullptr && !table->IsSpecialTable && table->MinLevel <= user->Level())
            available.push_back(table);
    return available;
}
