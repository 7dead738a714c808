#include "purchasing/QuarloPurchaser.h"

#include "platform/logging/QuarloLogger.h"

void QuarloPurchaser::AddExternalFeaturePackage(const std::string& internalPackageId,
                                                const std::string& externalPackageId) {
    auto [it, added] = m_externalFeaturePackages.try_emplace(internalPackageId, externalPackageId);
    if (added)
        return;
    if (it->second != externalPackageId) {
        QuarloLogger::WarnFormat(
            "External feature package {0} had its original value {1} with value {2}. Make sure "
            "this is intended behavior.",
            internalPackageId, it->second, externalPackageId);
    }
    it->second = externalPackageId;
}

std::optional<std::string> QuarloPurchaser::ExternalPackageId(
    const std::string& internalPackageId) const {
    auto it = m_externalFeaturePackages.find(internalPackageId);
    if (it == m_externalFeaturePackages.end())
        return std::nullopt;
    return it->second;
}

void QuarloPurchaser::UpdatePurchaser(bool initializeStoreIfNeeded, UpdateCallback callback) {
    if (initializeStoreIfNeeded)
        m_storeInitialized = true;
    ++m_updateCount;
    if (callback)
        callback(true);
}
