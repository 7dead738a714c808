#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "lobby/model/LobbyModels.h"

// Reads the login answer's "lby" section into the lobby's models.
//
// A key that is absent reads as 0 (numbers) or null (texts); a key of the
// wrong type reads the same, with a Warn line naming it. A room, page or
// table that is not an object stops the parse with std::runtime_error: the
// run-on-login list that runs the parse logs it, and the catalogue keeps the
// model it had. Main thread only.
class LobbyModelParser {
public:
    LobbyModelParser() = delete;

    // The catalogue of the whole login answer; null, with an Error line,
    // when it holds no "lby".
    static std::unique_ptr<LobbyRoomsModel> ParseLobbyData(const engine::Json& loginJson);

    static std::shared_ptr<LobbyRoomModel> ParseLobbyRoom(const engine::Json& roomData);
    // Null for a JSON null.
    static std::shared_ptr<LobbyPageModel> ParseLobbyPage(
        const engine::Json& pageData, const std::optional<std::string>& roomName);
    static std::vector<std::shared_ptr<LobbyTableModel>> ParseLobbyTables(
        const engine::Json& tablesData, const std::optional<std::string>& roomName);
    static std::shared_ptr<LobbyTableModel> ParseLobbyTable(
        const engine::Json& tableData, const std::optional<std::string>& roomName);
};
