#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "device/Store.h"
#include "engine/tasks/Task.h"

class QuarloPurchasingModel;

// The purchaser contract: keeps the store's products in step with the shop
// (UpdatePurchaser), answers price labels, and records which store product
// sells the packages of other features (offers, passes):
//
//   purchaser.AddExternalFeaturePackage("io_pack_1", "4.99_pack_1");
//   engine::Forget(purchaser.UpdatePurchaser(true, nullptr), "...");
//
// The model is the controller's and must outlive the purchaser. Main thread
// only; not copyable.
class QuarloPurchaser {
public:
    using ProductSet = std::set<device::ProductDefinition>;
    using UpdateCallback = std::function<void(const ProductSet& products)>;

    explicit QuarloPurchaser(QuarloPurchasingModel* model) : model(model) {}
    virtual ~QuarloPurchaser() = default;
    QuarloPurchaser(const QuarloPurchaser&) = delete;
    QuarloPurchaser& operator=(const QuarloPurchaser&) = delete;

    // Maps internalPackageId to externalPackageId. Replacing another store
    // id logs the Warn line "External feature package {0} had its original
    // value {1} with value {2}. Make sure this is intended behavior.".
    void AddExternalFeaturePackage(const std::string& internalPackageId,
                                   const std::string& externalPackageId);
    // The store id mapped to internalPackageId, or none.
    std::optional<std::string> ExternalPackageId(const std::string& internalPackageId) const;
    const std::map<std::string, std::string>& ExternalFeaturePackages() const {
        return externalFeaturePackages;
    }

    // The price label of a package: "$" + priceUsd here.
    virtual std::string GetLocalizedPrice(const std::string& priceUsd,
                                          const std::string& packageId);
    // Declares the shop's products to the store (starting it first when
    // asked and not started), then calls callback with them.
    virtual engine::Task<void> UpdatePurchaser(bool initializeStoreIfNeeded,
                                               UpdateCallback callback) = 0;

protected:
    QuarloPurchasingModel* model;
    std::map<std::string, std::string> externalFeaturePackages;
};
