/*
 * Chooses one remote config provider per world from the configured name and keeps it in a
 * world-scoped slot. QuarloControllers and GetRemoteConfigProvider both return the kept one first,
 * so the choice is made once and later configuration changes do not alter it.
 */
#include "platform/config/RemoteConfigProvider.h"

#include <algorithm>
#include <cctype>

#include "engine/core/WorldScoped.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/config/AppSettingsRemoteConfigProvider.h"
#include "platform/config/CloudRemoteConfigProvider.h"
#include "platform/config/DefaultRemoteConfigProvider.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

namespace {

using Chosen = engine::WorldScoped<RemoteConfigProvider>;

// Taking unsigned char matters: std::tolower is undefined for negative values, which a plain char
// may hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

RemoteConfigProvider* RemoteConfigProvider::Instance() {
    return Chosen::Get();
}

// The leading :: is needed because this method's own name hides the class inside the body.
RemoteConfigProvider& QuarloControllers::RemoteConfigProvider() {
    if (auto* chosen = ::RemoteConfigProvider::Instance())
        return *chosen;
    return ::RemoteConfigProvider::GetRemoteConfigProvider();
}

bool RemoteConfigProvider::IsProvider(const std::string& providerName) {
    const auto* config = QuarloConfigManager::QuarloConfig();
    if (config == nullptr)
        return false;
    return IsSameProvider(providerName, config->Remote().SharedAssetsRemoteConfigProviderConfig());
}

bool RemoteConfigProvider::IsSameProvider(const std::string& providerName,
                                          const std::string& configured) {
    // Blank names match nothing, not even each other; otherwise names such as "Abc" and "aBC" are
    // equal.
    if (GeneralUtilities::IsEmptyOrWhiteSpace(providerName) ||
        GeneralUtilities::IsEmptyOrWhiteSpace(configured))
        return false;
    return Lower(providerName) == Lower(configured);
}

RemoteConfigProvider& RemoteConfigProvider::GetRemoteConfigProvider() {
    if (auto* chosen = Chosen::Get())
        return *chosen;
    if (QuarloConfigManager::QuarloConfig() == nullptr) {
        // Too early to choose: answer with defaults and choose later.
        static DefaultRemoteConfigProvider beforeConfig;
        // Not put into the slot, so a call made after the configuration arrives still chooses. A
        // caller that keeps this reference stays on defaults.
        return beforeConfig;
    }
    if (IsProvider(APPSETTINGS)) {
        Chosen::Set(std::make_unique<AppSettingsRemoteConfigProvider>());
        QuarloLogger::Info("App settings remote config provider initialized.");
    } else if (IsProvider(CLOUD)) {
        Chosen::Set(std::make_unique<CloudRemoteConfigProvider>());
        QuarloLogger::Info("Cloud remote config provider initialized.");
    } else {
        // An unknown or blank name ends here, and this choice is kept like the others.
        Chosen::Set(std::make_unique<DefaultRemoteConfigProvider>());
        QuarloLogger::Warn(
            "No remote config provider available. Using default values from now on.");
    }
    return *Chosen::Get();
}
