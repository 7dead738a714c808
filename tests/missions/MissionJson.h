#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "support/GoodsJson.h"

// Server objects of the missions commands for tests: a challenge and a
// mission with every needed key, which a test then edits.
namespace MissionJson {

using json = engine::Json;

using goods_json::Coins;

// A challenge of kind tId at order oId: Active, 3 steps, 1 done, 100 coins.
inline json Challenge(int32_t order, int32_t kind = 1, const std::string& status = "I",
                      std::vector<int32_t> targets = {3}) {
    return {{"cSs", status}, {"thd", targets}, {"oId", order}, {"bet", 500},
            {"bOr", "M"},    {"tId", kind},    {"uCPs", 1},    {"gLt", json::array({Coins(100)})}};
}

// A mission of type with these challenges, active at order 1, ending in an
// hour.
inline json Mission(const std::string& id, int32_t type, json challenges) {
    return {{"mId", id},  {"eDIl", 3600}, {"mTe", type},
            {"mSs", "I"}, {"cCId", 1},    {"chs", std::move(challenges)}};
}

// A legacy progress record.
inline json Progress(int64_t id, int32_t order, int32_t progress,
                     const std::string& challengeStatus, const std::string& missionStatus = "I") {
    return {{"mId", id},    {"mTe", 1},         {"mSs", missionStatus},
            {"oId", order}, {"uCPs", progress}, {"sts", challengeStatus}};
}

}  // namespace MissionJson
