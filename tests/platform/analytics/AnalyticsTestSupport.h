#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/AnalyticsProvider.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"

// A provider that records what reached it as "Name:Event" (with "+log" when
// the log flag was set), or throws when told to.
class RecordingProvider : public AnalyticsProvider {
public:
    RecordingProvider(std::string name, std::vector<std::string> channels,
                      std::vector<std::string>& record, bool throws = false)
        : AnalyticsProvider(std::move(channels)),
          m_name(std::move(name)),
          m_record(record),
          m_throws(throws) {}

    void SendEvent(const AnalyticsEvent* analyticsEvent, bool log) override {
        if (m_throws)
            throw std::runtime_error("provider down");
        m_record.push_back(m_name + ":" + (analyticsEvent ? analyticsEvent->Name : "null") +
                           (log ? "+log" : ""));
    }
    std::string ProviderName() const override { return m_name; }

private:
    std::string m_name;
    std::vector<std::string>& m_record;
    bool m_throws;
};

// A configuration with these analytics providers, the analytics remote
// service, the remote-settings choice and the ads provider, stored as loaded.
inline QuarloConfig StoreAnalyticsConfig(std::vector<AnalyticsProviderDTO> providers,
                                         std::string remoteService = "APPSETTINGS",
                                         std::string adsProvider = "PELLIX",
                                         std::string userHost = "https://user.example") {
    QuarloConfig config;
    config.analytics.providersList = std::move(providers);
    config.analytics.remoteServiceForProviderConfig = remoteService;
    config.remote.sharedAssetsRemoteConfigProviderConfig = "APPSETTINGS";
    config.ads.adsProvider = std::move(adsProvider);
    ServerEnvironment prod("Prod", {ServerDetails("User", std::move(userHost))}, false, true,
                           "cloud-prod");
    prod.socketServer.ApplyTuningDefaults(prod.name);
    config.envs.envsList = {prod};
    QuarloConfigManager::Store(config);
    return config;
}
