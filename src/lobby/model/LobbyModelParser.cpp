/*
 * Turns the login JSON into a tree of rooms, pages and tables, where each level checks that its
 * node is an object, reads its own fields and hands its array to the level below. The room's name
 * travels down with these calls, so that each table carries it. Single fields go through Int, Text
 * and Array, which put a default in place of a bad value, while a broken structure throws out of
 * the whole parse.
 */
#include "lobby/model/LobbyModelParser.h"

#include <stdexcept>
#include <string_view>

#include "goods/QuarloGoodsJsonParser.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"

namespace {

void WarnWrongType(std::string_view key, const engine::Json& value, const char* expected) {
    QuarloLogger::WarnFormat("Lobby data: \"{0}\" is not {1}: {2}", std::string(key), expected,
                             value.dump());
}

// An explicit JSON null counts as absent and gives 0 without a Warn line; only a present value
// that LenientJson::Int32 cannot read is logged.
int32_t Int(const engine::Json& object, std::string_view key) {
    const engine::Json* value = LenientJson::Member(&object, key);
    if (value == nullptr || value->is_null())
        return 0;
    if (auto number = LenientJson::Int32(value))
        return *number;
    WarnWrongType(key, *value, "an integer");
    return 0;
}

std::optional<std::string> Text(const engine::Json& object, std::string_view key) {
    const engine::Json* value = LenientJson::Member(&object, key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (auto text = LenientJson::Text(value))
        return text;
    WarnWrongType(key, *value, "a text");
    return std::nullopt;
}

// The array under key; null when absent (or of the wrong type, with a Warn line).
const engine::Json* Array(const engine::Json& object, std::string_view key) {
    const engine::Json* value = LenientJson::Member(&object, key);
    if (value == nullptr || value->is_null())
        return nullptr;
    if (value->is_array())
        return value;
    WarnWrongType(key, *value, "an array");
    return nullptr;
}

void RequireObject(const engine::Json& node, const char* what) {
    if (!node.is_object())
        throw std::runtime_error(std::string("Lobby data: a ") + what +
                                 " is not an object: " + node.dump());
}

}  // namespace

std::unique_ptr<LobbyRoomsModel> LobbyModelParser::ParseLobbyData(const engine::Json& loginJson) {
    const engine::Json* lobby = LenientJson::Member(&loginJson, "lby");
    if (lobby == nullptr || lobby->is_null()) {
        QuarloLogger::Error("Login JSON did not contain lobby data.");
        return nullptr;
    }
    RequireObject(*lobby, "lobby section");
    std::vector<std::shared_ptr<LobbyRoomModel>> rooms;
    if (const engine::Json* worlds = Array(*lobby, "wds"))
        for (const engine::Json& room : *worlds)
            rooms.push_back(ParseLobbyRoom(room));
    // The id becomes text because LobbyRoomsModel compares it with RoomID, which ParseLobbyRoom
    // builds the same way: an "iWId" of 3 gives "3" and picks the room whose "id" is 3. An absent
    // "iWId" gives "0".
    return std::make_unique<LobbyRoomsModel>(std::move(rooms), std::to_string(Int(*lobby, "iWId")));
}

std::shared_ptr<LobbyRoomModel> LobbyModelParser::ParseLobbyRoom(const engine::Json& roomData) {
    RequireObject(roomData, "room");
    auto room = std::make_shared<LobbyRoomModel>();
    // Read before the pages, because the name is passed down to their tables.
    room->Name = Text(roomData, "nme");
    if (const engine::Json* pages = Array(roomData, "tbs"))
        for (const engine::Json& page : *pages)
            if (auto parsed = ParseLobbyPage(page, room->Name))
                room->Pages.push_back(std::move(parsed));
    room->RoomID = std::to_string(Int(roomData, "id"));
    return room;
}

std::shared_ptr<LobbyPageModel> LobbyModelParser::ParseLobbyPage(
    const engine::Json& pageData, const std::optional<std::string>& roomName) {
    // ParseLobbyRoom leaves a null page out of the room, whereas a null room or table fails
    // RequireObject and ends the parse.
    if (pageData.is_null())
        return nullptr;
    RequireObject(pageData, "page");
    auto page = std::make_shared<LobbyPageModel>();
    if (const engine::Json* tables = Array(pageData, "tes"))
        page->Tables = ParseLobbyTables(*tables, roomName);
    page->ID = Int(pageData, "id");
    page->Name = Text(pageData, "nme");
    return page;
}

std::vector<std::shared_ptr<LobbyTableModel>> LobbyModelParser::ParseLobbyTables(
    const engine::Json& tablesData, const std::optional<std::string>& roomName) {
    std::vector<std::shared_ptr<LobbyTableModel>> tables;
    // ParseLobbyPage passes only arrays; another caller gets an empty list for anything else.
    if (!tablesData.is_array())
        return tables;
    tables.reserve(tablesData.size());
    for (const engine::Json& table : tablesData)
        tables.push_back(ParseLobbyTable(table, roomName));
    return tables;
}

std::shared_ptr<LobbyTableModel> LobbyModelParser::ParseLobbyTable(
    const engine::Json& tableData, const std::optional<std::string>& roomName) {
    RequireObject(tableData, "table");
    auto table = std::make_shared<LobbyTableModel>();
    if (const engine::Json* steps = Array(tableData, "sSTs")) {
        for (const engine::Json& step : *steps) {
            RequireObject(step, "star step");
            table->StarSteps.push_back({Int(step, "td"), Int(step, "mr")});
        }
    }
    // Read without the Array helper, so a value of another type leaves BuyIn empty without a Warn
    // line; BetAmount and EnergyAmount then give 0.
    if (const engine::Json* buyIn = LenientJson::Member(&tableData, "bIGs");
        buyIn != nullptr && buyIn->is_array())
        table->BuyIn = QuarloGoodsJsonParser::ParseGoodsList(*buyIn);
    // Just the number 1 marks a special table; 0, 2 or an absent key all give a normal one.
    table->IsSpecialTable = Int(tableData, "iSl") == 1;
    table->MinLevel = Int(tableData, "mLl");
    table->TableId = Int(tableData, "tId");
    table->TargetPoints = Int(tableData, "tPts");
    // A multiplier that is absent, unreadable or 0 becomes 1, so that multiplying by it changes
    // nothing; 5 stays 5, and a negative number is kept.
    const int32_t betMultiplier = Int(tableData, "bMr");
    table->BetMultiplier = betMultiplier == 0 ? 1 : betMultiplier;
    table->RoomName = roomName;
    return table;
}
