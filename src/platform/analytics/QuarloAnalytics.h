#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/AnalyticsProvider.h"

// The analytics dispatcher: hands each event to every provider whose
// channels match, in the order the providers were added, then raises
// OnEventSend.
//
// Every module sends through it, so a provider that throws is logged (with
// its name and the event's) and the others, and OnEventSend, still get the
// event; nothing reaches the caller of SendEvent.
//
// Constructing any dispatcher (the platform's included) makes it Instance;
// in the app that is QO::C().Analytics(), made by the loader before any
// provider is added. The dispatcher shares ownership of its providers.
// Forgotten when a world is destroyed (tests). Main thread only.
class QuarloAnalytics {
public:
    QuarloAnalytics();
    virtual ~QuarloAnalytics();
    QuarloAnalytics(const QuarloAnalytics&) = delete;
    QuarloAnalytics& operator=(const QuarloAnalytics&) = delete;

    // The last dispatcher constructed; when there is none, a plain one is
    // made (and kept until the world goes) and OnCreation is raised.
    static QuarloAnalytics& Instance();
    // Raised when Instance had to make a dispatcher. Emptied when a world ends.
    static engine::Event<>& OnCreation();

    const std::vector<std::shared_ptr<AnalyticsProvider>>& Providers() const { return m_providers; }
    // Appends provider (null is ignored).
    void AddProvider(std::shared_ptr<AnalyticsProvider> provider);
    // Removes provider when present.
    void RemoveProvider(const AnalyticsProvider* provider);
    // Removes the first provider named providerName (exact case); nothing when
    // none is.
    void RemoveProvider(const std::string& providerName);
    // The first provider named providerName (exact case), or null. Owned by
    // the dispatcher.
    AnalyticsProvider* GetProvider(const std::string& providerName) const;

    // Sends analyticsEvent (null reaches no provider); log writes a Debug
    // line with the whole event first.
    virtual void SendEvent(const AnalyticsEvent* analyticsEvent, bool log);
    void SendEvent(const AnalyticsEvent& analyticsEvent, bool log) {
        SendEvent(&analyticsEvent, log);
    }

    // Raised after the providers had the event (null included).
    engine::Event<const AnalyticsEvent*> OnEventSend;

protected:
    // The dispatch itself, as described above.
    void Dispatch(const AnalyticsEvent* analyticsEvent, bool log);

private:
    std::vector<std::shared_ptr<AnalyticsProvider>> m_providers;
};
