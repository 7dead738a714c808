/*
 * Stores an analytics event's name, channels and parameters and renders them as readable text,
 * with ToString combining the results of the two list helpers.
 */
#include "platform/analytics/AnalyticsEvent.h"

#include <utility>

AnalyticsEvent::AnalyticsEvent(std::string name, std::vector<std::string> channels,
                               ParameterMap parameters)
    : Name(std::move(name)), Channels(std::move(channels)), Parameters(std::move(parameters)) {}

// Wraps the channel in a one-element list; it must not be null, because a std::string is built
// from it directly.
AnalyticsEvent::AnalyticsEvent(std::string name, const char* channel, ParameterMap parameters)
    : AnalyticsEvent(std::move(name), std::vector<std::string>{std::string(channel)},
                     std::move(parameters)) {}

std::string AnalyticsEvent::ToString() const {
    std::string text = "Event name: '" + Name + "'\n";
    // Only the parameters line is optional; an event without channels still ends with "Event
    // channels: ''".
    if (!Parameters.empty())
        text += "Event parameters: '" + GetParametersString() + "'\n";
    return text + "Event channels: '" + GetChannelsString() + "'";
}

std::string AnalyticsEvent::GetParametersString() const {
    std::string text;
    // Parameters b=2 and a=1 give "a" : "1", "b" : "2", since the map iterates by key.
    for (const auto& [key, value] : Parameters) {
        if (!text.empty())
            text += ", ";
        text += "\"" + key + "\" : \"" + value + "\"";
    }
    return text;
}

std::string AnalyticsEvent::GetChannelsString() const {
    std::string text;
    for (const auto& channel : Channels) {
        if (!text.empty())
            text += ", ";
        text += channel;
    }
    return text;
}
