#pragma once

#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "lobby/model/LobbyModels.h"
#include "platform/rest/Response.h"
#include "platform/user/LoginActionRegistration.h"

// The lobby's catalogue of rooms and tables, read from every login answer,
// and which tables the signed-in player may enter.
//
//   if (LobbyTablesController* tables = LobbyTablesController::Instance())
//       std::shared_ptr<LobbyTableModel> best = tables->GetHighestAvailableTable(true);
//
// One per process, made on first access once the user controller exists;
// forgotten when the world goes. Main thread only.
class LobbyTablesController {
public:
    static constexpr uint16_t LOGIN_PRIORITY = 100;

    // The controller; null, with an Error line and nothing made, while the
    // user controller does not exist.
    static LobbyTablesController* Instance();

    // Registers InitializeFromLogin with the run-on-login list (it runs at
    // once when a login answer is held).
    LobbyTablesController();
    virtual ~LobbyTablesController() = default;
    LobbyTablesController(const LobbyTablesController&) = delete;
    LobbyTablesController& operator=(const LobbyTablesController&) = delete;

    // A successful answer replaces the model with its parse (null without
    // "lby") and raises OnLobbyDataParsed; anything else changes nothing.
    virtual void InitializeFromLogin(const Response& response);

    // The table of the highest minimum level not above the player's level;
    // among equal levels the first in room, page and table order. Null with
    // an Error line before a login or when no table qualifies.
    std::shared_ptr<LobbyTableModel> GetHighestAvailableTable(bool ignoreSpecialTables) const;
    // The same choice in model for a player of level; null when no table
    // qualifies (no line).
    static std::shared_ptr<LobbyTableModel> HighestAvailableTable(const LobbyRoomsModel& model,
                                                                  int32_t level,
                                                                  bool ignoreSpecialTables);
    // The normal tables the player may enter, in catalogue order; nullopt
    // without a model.
    std::optional<std::vector<std::shared_ptr<LobbyTableModel>>> GetAllAvailableNonSpecialTables()
        const;

    // The catalogue of the last login, or null.
    const LobbyRoomsModel* LobbyModel() const { return m_lobbyModel.get(); }
    engine::Event<>& OnLobbyDataParsed() { return m_onLobbyDataParsed; }

private:
    std::unique_ptr<LobbyRoomsModel> m_lobbyModel;
    engine::Event<> m_onLobbyDataParsed;
    LoginActionRegistration m_onLogin;
};
