/*
 * Works out what the parsed catalogue does not hold directly: a table's energy and coin
 * quantities, the starting room and the flat list of tables. The list is gathered once, in the
 * constructor, after Rooms is filled, and shares its table objects with the pages. A later change
 * to Rooms would not reach it.
 */
#include "lobby/model/LobbyModels.h"

#include <limits>
#include <utility>

#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodEnergy.h"

int64_t LobbyTableModel::EnergyAmount() const {
    int64_t total = 0;
    for (const GoodEnergy* energy : BuyIn.GetGoodsOfType<GoodEnergy>()) {
        // Stops at the 64-bit limits, as stacked quantities do.
        if (__builtin_add_overflow(total, energy->Quantity, &total))
            return energy->Quantity > 0 ? std::numeric_limits<int64_t>::max()
                                        : std::numeric_limits<int64_t>::min();
    }
    return total;
}

int64_t LobbyTableModel::BetAmount() const {
    const GoodCoins* coins = BuyIn.GetGood<GoodCoins>();
    return coins != nullptr ? coins->Quantity : 0;
}

LobbyRoomsModel::LobbyRoomsModel(std::vector<std::shared_ptr<LobbyRoomModel>> rooms,
                                 const std::string& initialWorldId)
    : Rooms(std::move(rooms)) {
    // With rooms "1", "3" and "3" and an initialWorldId of "3", the index becomes 1. Without a
    // match it stays 0, as for a match on the first room, and only the null CurrRoomID tells the
    // two apart.
    for (size_t i = 0; i < Rooms.size(); ++i) {
        if (Rooms[i] != nullptr && Rooms[i]->RoomID == initialWorldId) {
            InitialWorldIndex = static_cast<int32_t>(i);
            CurrRoomID = initialWorldId;
            break;
        }
    }
    m_currRoomIndex = InitialWorldIndex;
    AllTables = GetAllTables();
}

std::vector<std::shared_ptr<LobbyTableModel>> LobbyRoomsModel::GetAllTables() const {
    std::vector<std::shared_ptr<LobbyTableModel>> tables;
    for (const auto& room : Rooms) {
        if (room == nullptr)
            continue;
        for (const auto& page : room->Pages) {
            if (page == nullptr)
                continue;
            tables.insert(tables.end(), page->Tables.begin(), page->Tables.end());
        }
    }
    return tables;
}
