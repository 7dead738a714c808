#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/AnalyticsProvider.h"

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
