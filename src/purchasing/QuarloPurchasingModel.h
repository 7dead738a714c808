#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "purchasing/Cashier.h"
#include "purchasing/PurchaseDataModel.h"

// What the purchasing controller knows of the shop: the current catalogue
// (none until the first in-app-message document brought one), which store
// product sells each package, the purchase last started, and whether prices
// are shown in the store's localized form.
//
// The readers never throw: a package that cannot be sold (no "aVe" object or
// no "gLt" array, or one of its keys of the wrong kind) is left out with a
// Warn line naming it and the key, and the rest of the catalogue is kept.
class QuarloPurchasingModel {
public:
    explicit QuarloPurchasingModel(bool useLocalizedPrices)
        : m_useLocalizedPrices(useLocalizedPrices) {}
    virtual ~QuarloPurchasingModel() = default;

    bool UseLocalizedPrices() const { return m_useLocalizedPrices; }
    void SetUseLocalizedPrices(bool use) { m_useLocalizedPrices = use; }

    // Null until set; owned by the model.
    const ::Cashier* Cashier() const { return m_cashier.get(); }
    void SetCashier(std::unique_ptr<::Cashier> cashier) { m_cashier = std::move(cashier); }

    // The "bPe" node as a catalogue; null for a missing node (null pointer or
    // JSON null), and for one that is no object (with a Warn line).
    virtual std::unique_ptr<::Cashier> ParseCashier(const engine::Json* jsonNode) const;
    // One package object; none (with a Warn line) when it cannot be sold.
    virtual std::optional<CashierItem> ParseCashierPackage(const engine::Json& jsonNode) const;

    std::optional<std::string> GetExternalPackageId(const std::string& internalPackageId) const;
    void AddExternalPackageId(const std::string& internalPackageId,
                              const std::string& externalPackageId);
    const std::map<std::string, std::string>& ExternalPackageIds() const {
        return m_externalPackageIds;
    }

    std::optional<PurchaseDataModel> LastPurchase;

private:
    bool m_useLocalizedPrices;
    std::unique_ptr<::Cashier> m_cashier;
    std::map<std::string, std::string> m_externalPackageIds;
};
