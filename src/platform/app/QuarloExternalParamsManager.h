#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"

namespace device {
class System;
}

// The parameters of the URL the app was launched or re-opened with (deep
// links): "mesID" (sent once with the next login), "bc" (a deep-link bonus)
// and whatever else a feature reads.
//
// A parameter may be consumed (GetParam with deleteAfterGet): it then reads
// as none until a new URL is parsed. Names and values are kept as they
// stand in the URL, without decoding; they come from outside the app, so
// readers must treat them as untrusted text.
//
// One instance, QO::C().Get<QuarloExternalParamsManager>(). Main thread only.
class QuarloExternalParamsManager {
public:
    QuarloExternalParamsManager() = default;
    QuarloExternalParamsManager(const QuarloExternalParamsManager&) = delete;
    QuarloExternalParamsManager& operator=(const QuarloExternalParamsManager&) = delete;

    // Follows the system's deep links (once, however often it is called) and
    // parses the launch URL; an empty one gives the Debug line "External
    // params not found".
    void Init();
    // Replaces the parameters with those of urlString's query and forgets
    // which were consumed, then raises QueryParamsUpdateEvent. Pieces without
    // "=" or with more than one are skipped; a later name overwrites an
    // earlier one. A text that is not an absolute URL is ignored with a Warn
    // line (the parameters stay).
    void ParseQueryParams(const std::string& urlString);
    // A deep link while running: parses a non-blank url.
    void InitParamsWithPushUrl(const std::string& launchUrl);
    // The value, or none: for a name already consumed (with a Debug line) and
    // for a name not in the map. deleteAfterGet consumes it.
    std::optional<std::string> GetParam(const std::string& name, bool deleteAfterGet);

    // Raised after every parse (guarded).
    engine::Event<> QueryParamsUpdateEvent;

private:
    std::vector<std::string> _processedParams;
    std::optional<std::map<std::string, std::string>> _queryParams;
    std::shared_ptr<device::System> m_system;
    engine::ScopedSubscription m_deepLinks;
};
