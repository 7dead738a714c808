#pragma once

#include <memory>

#include "purchasing/Cashier.h"

// What the purchasing controller knows of the shop: whether prices are shown
// in the store's localised form, and the current catalogue (none until the
// first in-app-message document brought one).
class QuarloPurchasingModel {
public:
    explicit QuarloPurchasingModel(bool useLocalizedPrices)
        : m_useLocalizedPrices(useLocalizedPrices) {}

    bool UseLocalizedPrices() const { return m_useLocalizedPrices; }
    // Null until set; owned by the model.
    const ::Cashier* Cashier() const { return m_cashier.get(); }
    void SetCashier(std::unique_ptr<::Cashier> cashier) { m_cashier = std::move(cashier); }

private:
    bool m_useLocalizedPrices;
    std::unique_ptr<::Cashier> m_cashier;
};
