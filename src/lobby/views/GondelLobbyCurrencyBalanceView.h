#pragma once

#include <cstdint>

#include "lobby/views/LobbyCurrencyBalanceView.h"

// The game's currency view: crafting tokens ("CK") in the goods number
// format without "x"; any other currency whole with separators below ten
// million, above it shortened to 2 decimals (cut, never raised) and a
// suffix ("12.34M").
class GondelLobbyCurrencyBalanceView : public LobbyCurrencyBalanceView {
public:
    static constexpr const char* CRAFTING_TOKENS = "CK";

    void SetBalanceText(int64_t balance) override;
    static std::string FormatBalance(const std::string& currencyType, int64_t balance);
};
