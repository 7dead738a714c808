#pragma once

#include <cstddef>
#include <vector>

#include "platform/analytics/QuarloAnalytics.h"
#include "platform/analytics/TempAnalyticsEventData.h"

// The platform's dispatcher behind QO::C().Analytics(): until the start-up
// marks analytics initialised (SetInitializedCompleted, once per run) every
// event waits in a queue; then the queue goes out in sending order, each
// event with its own log flag, and later events are dispatched at once.
//
// The queue is capped at MAX_QUEUED_EVENTS so that a run in which analytics
// never starts does not grow without end: an event beyond it is dropped,
// with one Warn line for the run.
//
// Main thread only.
class QuarloPlatformAnalytics : public QuarloAnalytics {
public:
    static constexpr std::size_t MAX_QUEUED_EVENTS = 10'000;

    using QuarloAnalytics::SendEvent;
    void SendEvent(const AnalyticsEvent* analyticsEvent, bool log) override;

    // Marks analytics initialised (for good) and sends the queue.
    void SetInitializedCompleted();
    // Dispatches every queued event, oldest first, and empties the queue.
    void RunEventsQueue();

    bool IsInitialized() const { return _isInitialized; }
    std::size_t QueuedEvents() const { return eventQueue.size(); }

private:
    std::vector<TempAnalyticsEventData> eventQueue;
    bool _isInitialized = false;
    bool m_dropWarned = false;
};
