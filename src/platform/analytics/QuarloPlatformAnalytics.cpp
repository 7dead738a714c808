/*
 * Holds events back until analytics is marked initialised, then replays them through the same
 * Dispatch that later events use directly.
 */
#include "platform/analytics/QuarloPlatformAnalytics.h"

#include <utility>

#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

QuarloPlatformAnalytics& QuarloControllers::Analytics() {
    return Get<QuarloPlatformAnalytics>();
}

void QuarloPlatformAnalytics::SendEvent(const AnalyticsEvent* analyticsEvent, bool log) {
    if (_isInitialized) {
        Dispatch(analyticsEvent, log);
        return;
    }
    // The newest events are the ones lost: the 10,000th still fits, the 10,001st is dropped.
    if (eventQueue.size() >= MAX_QUEUED_EVENTS) {
        if (!m_dropWarned) {
            m_dropWarned = true;
            QuarloLogger::Warn("Analytics is not initialized and its queue is full (" +
                               std::to_string(MAX_QUEUED_EVENTS) +
                               " events): later events are dropped.");
        }
        return;
    }
    TempAnalyticsEventData data;
    // The event is copied because it is replayed after this call has returned; a null event stays
    // an empty optional and is replayed as null.
    if (analyticsEvent != nullptr)
        data.Event = *analyticsEvent;
    data.Log = log;
    eventQueue.push_back(std::move(data));
}

void QuarloPlatformAnalytics::SetInitializedCompleted() {
    // Set before the flush, so events sent by providers meanwhile are dispatched instead of queued
    // again.
    _isInitialized = true;
    RunEventsQueue();
}

void QuarloPlatformAnalytics::RunEventsQueue() {
    if (eventQueue.empty())
        return;
    // Taken out first: what a provider sends meanwhile must not join this pass.
    std::vector<TempAnalyticsEventData> queued = std::move(eventQueue);
    eventQueue.clear();
    for (const auto& data : queued)
        Dispatch(data.Event ? &*data.Event : nullptr, data.Log);
}
