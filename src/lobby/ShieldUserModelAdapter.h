#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/Json.h"

// The login answer's "shd" section as read: "bae" balance, "cap" most
// shields held, "eGTe" the good shields are exchanged for, "eRo" the
// exchange ratio. Absent or mistyped members read 0 or no text.
struct ShieldUserModelAdapter {
    int64_t Balance = 0;
    int64_t Cap = 0;
    std::optional<std::string> ExchangeGoodType;
    int64_t ExchangeRatio = 0;

    static ShieldUserModelAdapter FromJson(const engine::Json& shieldJson);
};
