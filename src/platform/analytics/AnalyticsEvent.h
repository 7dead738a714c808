#pragma once

#include <map>
#include <string>
#include <vector>

// One analytics event: a colon path as its name ("Login:Start"), the
// channels it belongs to (which decide the providers that get it) and text
// parameters. A plain value; the fields are public.
//
//   QO::C().Analytics().SendEvent(AnalyticsEvent("Login:Start", "Game"), false);
class AnalyticsEvent {
public:
    using ParameterMap = std::map<std::string, std::string>;

    std::string Name;
    std::vector<std::string> Channels;
    ParameterMap Parameters;

    AnalyticsEvent(std::string name, std::vector<std::string> channels,
                   ParameterMap parameters = {});
    // An event on one channel. (A channel held as std::string goes as
    // {channel}: a second text overload would make {"A", "B"} ambiguous.)
    AnalyticsEvent(std::string name, const char* channel, ParameterMap parameters = {});

    // "Event name: '{0}'", then "Event parameters: '{1}'" when there is a
    // parameter, then "Event channels: '{2}'", one per line.
    std::string ToString() const;
    // "\"key\" : \"value\"" pairs joined by ", ", in key order.
    std::string GetParametersString() const;
    // The channels joined by ", ".
    std::string GetChannelsString() const;
};
