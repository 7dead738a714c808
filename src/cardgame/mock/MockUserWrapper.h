#pragma once

#include <cstdint>
#include <string>

#include "platform/user/AccountStatus.h"
#include "platform/user/UserType.h"

// The offline mode's stand-in for the signed-in user, set in the mock
// configuration asset.
struct MockUserWrapper {
    ::AccountStatus AccountStatus{};
    int32_t ActivityLevel = 0;
    std::string Country;
    int32_t DaysFromLastLogin = 0;
    int32_t DaysFromReg = 0;
    std::string NickName;
    int32_t TotalXP = 0;
    int32_t UserCoins = 0;
    int32_t UserId = 0;
    int32_t UserLevel = 0;
    ::UserType UserType{};
    int32_t UVSLevel = 0;
    int32_t XPInLevel = 0;
};
