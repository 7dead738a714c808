#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "lobby/ShieldUserModelAdapter.h"

// The player's shields: the balance (mirroring the user model's "CS"
// currency), the cap and the exchange settings.
class ShieldUserModel {
public:
    // All zero or absent without an adapter.
    explicit ShieldUserModel(const ShieldUserModelAdapter* adapter);

    int64_t Balance() const { return m_balance; }
    int64_t Cap() const { return m_cap; }
    const std::optional<std::string>& ExchangeGoodType() const { return m_exchangeGoodType; }
    int64_t ExchangeRatio() const { return m_exchangeRatio; }

    void UpdateBalance(int64_t balance) { m_balance = balance; }

private:
    int64_t m_balance = 0;
    int64_t m_cap = 0;
    std::optional<std::string> m_exchangeGoodType;
    int64_t m_exchangeRatio = 0;
};
