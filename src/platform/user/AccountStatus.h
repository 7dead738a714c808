#pragma once

#include <cstdint>

// The server's standing of an account. A user may purchase unless the
// status is BanFromPurchase or BanFromVideoAndPurchase.
enum class AccountStatus : int32_t {
    BanFromLogin = 0,
    Active = 1,
    BanFromPurchase = 2,
    WarnBeforeBan = 3,
    BanFromVideo = 4,
    BanFromVideoAndPurchase = 5,
    BanFromVideoAndWarnBeforeBan = 6,
};
