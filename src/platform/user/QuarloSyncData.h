#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Purchase figures a game may send with a login (the login's "cUSe" block).
struct QuarloSyncData {
    int32_t UserLevel = 0;
    bool IsPayingUser = false;
    int64_t TotalNumberOfPurchases = 0;
    double TotalMoneySpentInPurchases = 0;
    double MostMoneySpentInSinglePurchase = 0;
    std::optional<std::vector<double>> LastPurchasesMoneySpent;
};
