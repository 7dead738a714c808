/*
 * Filters events by channel, so that HandleEvent passes on to SendEvent just those that share a
 * channel with the provider.
 */
#include "platform/analytics/AnalyticsProvider.h"

#include <algorithm>
#include <utility>

AnalyticsProvider::AnalyticsProvider(std::vector<std::string> channels)
    : channels(std::move(channels)) {}

bool AnalyticsProvider::ShouldSendEvent(const AnalyticsEvent* analyticsEvent) const {
    if (analyticsEvent == nullptr)
        return false;
    const auto& wanted = analyticsEvent->Channels;
    // One match is enough: channels {A, B} accept an event on {B, C}. The comparison is exact,
    // including case.
    return std::any_of(channels.begin(), channels.end(), [&](const std::string& channel) {
        return std::find(wanted.begin(), wanted.end(), channel) != wanted.end();
    });
}

void AnalyticsProvider::HandleEvent(const AnalyticsEvent* analyticsEvent, bool log) {
    if (ShouldSendEvent(analyticsEvent))
        SendEvent(analyticsEvent, log);
}
