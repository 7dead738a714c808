#pragma once

#include <cstdint>
#include <string>

// What the mock's data holder is initialised with when the game's mock
// connects: the signed-in user and the table.
struct classCommandsMockMessageCreatorDTO {
    std::string LoginToken;
    int32_t TableID = 0;
    int64_t UserId = 0;
};
