#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

// The purchaser's record of which store product sells which package: the
// packages of other features (offers, passes) are mapped to their store ids
// here before the store products are refreshed.
//
//   purchaser.AddExternalFeaturePackage("io_pack_1", "com.game.pack1");
//   purchaser.UpdatePurchaser(true, nullptr);
//
// Main thread only.
class QuarloPurchaser {
public:
    using UpdateCallback = std::function<void(bool success)>;

    // Maps internalPackageId to externalPackageId. Replacing another store
    // id logs the Warn line "External feature package {0} had its original
    // value {1} with value {2}. Make sure this is intended behavior.".
    void AddExternalFeaturePackage(const std::string& internalPackageId,
                                   const std::string& externalPackageId);
    // The store id mapped to internalPackageId, or none.
    std::optional<std::string> ExternalPackageId(const std::string& internalPackageId) const;
    const std::map<std::string, std::string>& ExternalFeaturePackages() const {
        return m_externalFeaturePackages;
    }

    // Refreshes the store products after the catalogue or the mappings
    // changed (the store initialised first when asked and not yet done),
    // then calls callback, when given, with true.
    virtual void UpdatePurchaser(bool initializeStoreIfNeeded, UpdateCallback callback);
    virtual ~QuarloPurchaser() = default;

    int UpdateCount() const { return m_updateCount; }
    bool StoreInitialized() const { return m_storeInitialized; }

private:
    std::map<std::string, std::string> m_externalFeaturePackages;
    int m_updateCount = 0;
    bool m_storeInitialized = false;
};
