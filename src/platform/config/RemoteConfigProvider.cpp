#include "platform/foundation/RemoteConfigProvider.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"
#include "platform/foundation/AppSettingsRemoteConfigProvider.h"
#include "platform/foundation/CloudRemoteConfigProvider.h"
#include "platform/foundation/DefaultRemoteConfigProvider.h"
#include "platform/foundation/GeneralUtilities.h"
#include "platform/foundation/QuarloConfigManager.h"
#include "platform/foundation/QuarloLogger.h"

namespace {

std::unique_ptr<RemoteConfigProvider>& Slot() {
    static std::unique_ptr<RemoteConfigProvider>* slot = [] {
        engine::World::OnReset().Add([] { Slot().reset(); });
        return new std::unique_ptr<RemoteConfigProvider>();
    }();
    return *slot;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

RemoteConfigProvider* RemoteConfigProvider::Instance() {
    return Slot().get();
}

bool RemoteConfigProvider::IsProvider(const std::string& providerName) {
    const auto* config = QuarloConfigManager::QuarloConfig();
    if (config == nullptr)
        return false;
    const std::string& configured = config->Remote().SharedAssetsRemoteConfigProviderConfig();
    if (GeneralUtilities::IsEmptyOrWhiteSpace(providerName) ||
        GeneralUtilities::IsEmptyOrWhiteSpace(configured))
        return false;
    return Lower(providerName) == Lower(configured);
}

RemoteConfigProvider& RemoteConfigProvider::GetRemoteConfigProvider() {
    auto& slot = Slot();
    if (slot)
        return *slot;
    if (QuarloConfigManager::QuarloConfig() == nullptr) {
        // Too early to choose: answer with defaults and choose later.
        static DefaultRemoteConfigProvider beforeConfig;
        return beforeConfig;
    }
    if (IsProvider(APPSETTINGS)) {
        slot = std::make_unique<AppSettingsRemoteConfigProvider>();
        QuarloLogger::Info("App settings remote config provider initialized.");
    } else if (IsProvider(CLOUD)) {
        slot = std::make_unique<CloudRemoteConfigProvider>();
        QuarloLogger::Info("Cloud remote config provider initialized.");
    } else {
        slot = std::make_unique<DefaultRemoteConfigProvider>();
        QuarloLogger::Warn(
            "No remote config provider available. Using default values from now on.");
    }
    return *slot;
}
