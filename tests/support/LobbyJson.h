#pragma once

// Lobby catalogue documents ("lby") for login answers in tests.
#include <utility>

#include "engine/data/Json.h"

namespace lobby_json {

// One table of the catalogue: id, minimum level, special flag ("iSl").
inline engine::Json Table(int id, int minLevel, int special = 0) {
    return {{"tId", id}, {"mLl", minLevel}, {"tPts", 100}, {"iSl", special}};
}

// A "lby" of one room of one page holding tables.
inline engine::Json OnePage(engine::Json tables) {
    return {
        {"wds", engine::Json::array(
                    {{{"id", 1},
                      {"nme", "Room"},
                      {"tbs", engine::Json::array({{{"id", 1}, {"tes", std::move(tables)}}})}}})},
        {"iWId", 1}};
}

}  // namespace lobby_json
