#pragma once

#include <cstdint>
#include <string>

// What a feature module knows of the signed-in user, handed over by value
// (IGeneralGameAdapter::GetUserData). A default record is all zeros: no
// user, no nickname, not allowed to purchase, not paying.
struct QuarloFeatureUserData {
    int64_t ID = 0;
    int32_t Level = 0;
    std::string Nickname;
    bool AllowedToPurchase = false;
    int64_t CoinsBalance = 0;
    int32_t DaysSinceReg = 0;
    bool IsPaying = false;

    friend bool operator==(const QuarloFeatureUserData&, const QuarloFeatureUserData&) = default;
};
