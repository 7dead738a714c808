#pragma once

#include <optional>
#include <string>
#include <utility>

#include "cardgame/records/DTO.h"

// What the matchmaking screen shows: the room's name and the number of
// opponents as text; either may be missing.
struct MatchMakingModelDTO : DTO {
    MatchMakingModelDTO() = default;
    MatchMakingModelDTO(std::optional<std::string> roomName, std::optional<std::string> numOfOppo)
        : NumOfOppo(std::move(numOfOppo)), RoomName(std::move(roomName)) {}

    std::optional<std::string> NumOfOppo;
    std::optional<std::string> RoomName;
};
