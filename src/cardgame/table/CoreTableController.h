#pragma once

#include <memory>
#include <string>

#include "platform/user/LoginActionRegistration.h"

class Response;
struct LobbyTableModel;

// The persistent root's record of the lobby table chosen for the next match
// and the way back into an unfinished one. Its OnLogin runs after every
// login (priority 100) from construction until destruction; the game's
// table controller overrides it. Main thread only.
class CoreTableController {
public:
    static constexpr const char* GAME_SCENE_NAME = "GameScene";
    static constexpr uint16_t LOGIN_PRIORITY = 100;

    CoreTableController();
    virtual ~CoreTableController();
    CoreTableController(const CoreTableController&) = delete;
    CoreTableController& operator=(const CoreTableController&) = delete;

    // The lobby table of the next or current match; null when none was
    // chosen or the chosen id named no table.
    std::shared_ptr<LobbyTableModel> SelectedTableModel;
    // Set by ReconnectToTable; the framework never clears it.
    bool IsReconnection = false;

    // Marks the reconnection, selects the table of tableID (none when it
    // names none) and starts loading GAME_SCENE_NAME single, without
    // waiting for it, even when no table was found.
    virtual void ReconnectToTable(const std::string& tableID);
    // The lobby table whose id is the decimal number tableID: none, with an
    // Error line, when tableID is not a number; none without a line when
    // there is no catalogue or no such table.
    std::shared_ptr<LobbyTableModel> GetTableModelWithId(const std::string& tableID) const;
    // Does nothing in the framework.
    virtual void OnLogin(const Response& response);

private:
    LoginActionRegistration m_onLogin;
};
