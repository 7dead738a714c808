#pragma once

#include <cstdint>
#include <optional>

#include "engine/data/Json.h"

// The document of "F1". Missing or unreadable keys keep their defaults.
struct GondelStartMatchData {
    // "uId"; 64-bit like every user id.
    int64_t UserId = 0;
    // "mCs", kept only when it has content.
    std::optional<engine::Json> _missionContributionCollection;
    // "sMUGDa".
    int32_t _extraData = 0;

    static GondelStartMatchData FromJson(const engine::Json& document);
};
