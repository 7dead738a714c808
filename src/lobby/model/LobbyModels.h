#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "goods/QuarloGoodsList.h"

// The lobby's catalogue of match tables, as the login answer's "lby" gives
// it: rooms of pages of tables. Built by LobbyModelParser and owned by the
// catalogue (LobbyTablesController); nothing changes them after the parse.

// One star step of a table: a threshold and its multiplier.
struct StarStepModel {
    int32_t Threshold = 0;
    int32_t Multiplier = 0;
};

// One table a player can enter.
struct LobbyTableModel {
    int32_t TableId = 0;
    std::vector<StarStepModel> StarSteps;
    int32_t MinLevel = 0;
    int32_t TargetPoints = 0;
    // The name of the room the table was read in.
    std::optional<std::string> RoomName;
    bool IsSpecialTable = false;
    // Never 0 after the parse.
    int32_t BetMultiplier = 1;
    QuarloGoodsList BuyIn;

    // The sum of the buy-in's energy quantities; 0 without energy. 64-bit,
    // like every quantity of goods.
    int64_t EnergyAmount() const;
    bool IsEnergyTable() const { return EnergyAmount() > 0; }
    // The quantity of the buy-in's coins, 0 when it holds none.
    int64_t BetAmount() const;
};

struct LobbyPageModel {
    int32_t ID = 0;
    std::optional<std::string> Name;
    std::vector<std::shared_ptr<LobbyTableModel>> Tables;
};

struct LobbyRoomModel {
    // The decimal text of the room's id.
    std::string RoomID;
    std::optional<std::string> Name;
    std::vector<std::shared_ptr<LobbyPageModel>> Pages;
};

class LobbyRoomsModel {
public:
    // Picks the room whose RoomID is initialWorldId (the first that matches)
    // and gathers every table.
    LobbyRoomsModel(std::vector<std::shared_ptr<LobbyRoomModel>> rooms,
                    const std::string& initialWorldId);

    std::vector<std::shared_ptr<LobbyRoomModel>> Rooms;
    // Position in Rooms of the room shown first; 0 when none matched.
    int32_t InitialWorldIndex = 0;
    // The id of the room shown first, null when none matched.
    std::optional<std::string> CurrRoomID;
    // Every table of every page of every room, in that order.
    std::vector<std::shared_ptr<LobbyTableModel>> AllTables;

    int32_t CurrRoomIndex() const { return m_currRoomIndex; }

private:
    std::vector<std::shared_ptr<LobbyTableModel>> GetAllTables() const;

    int32_t m_currRoomIndex = 0;
};
