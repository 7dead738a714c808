#pragma once

#include <string>
#include <vector>

#include "platform/analytics/AnalyticsEvent.h"

// The base of every analytics provider: it serves a list of channels and
// gets every event that is on one of them. The list comes from the
// configuration and may be replaced by remote settings (SetChannels).
// Providers are named by a fixed ProviderName, compared exactly.
//
// Main thread only.
class AnalyticsProvider {
public:
    explicit AnalyticsProvider(std::vector<std::string> channels);
    virtual ~AnalyticsProvider() = default;
    AnalyticsProvider(const AnalyticsProvider&) = delete;
    AnalyticsProvider& operator=(const AnalyticsProvider&) = delete;

    // Delivers one event; analyticsEvent may be null. log asks for Debug
    // lines about it.
    virtual void SendEvent(const AnalyticsEvent* analyticsEvent, bool log) = 0;
    virtual std::string ProviderName() const = 0;

    void SetChannels(std::vector<std::string> newChannels) { channels = std::move(newChannels); }
    const std::vector<std::string>& Channels() const { return channels; }
    // True when one of the provider's channels is among the event's; false
    // for a null event or a provider without channels.
    bool ShouldSendEvent(const AnalyticsEvent* analyticsEvent) const;
    // SendEvent when ShouldSendEvent accepts the event.
    void HandleEvent(const AnalyticsEvent* analyticsEvent, bool log);

protected:
    std::vector<std::string> channels;
};
