#include "purchasing/QuarloPurchaser.h"

#include "platform/logging/QuarloLogger.h"

void QuarloPurchaser::AddExternalFeaturePackage(const std::string& internalPackageId,
                                                const std::string& externalPackageId) {
    auto [it, added] = externalFeaturePackages.try_emplace(internalPackageId, externalPackageId);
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
    auto it = externalFeaturePackages.find(internalPackageId);
    if (it == externalFeaturePackages.end())
        return std::nullopt;
    return it->second;
}

std::string QuarloPurchaser::GetLocalizedPrice(const std::string& priceUsd, const std::string&) {
    return "$" + priceUsd;
}
