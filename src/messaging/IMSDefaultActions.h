#pragma once

#include <cstdint>
#include <string_view>

// The names of action ids, for the debug data viewer. Which ids have a
// handler is fixed by the handler registrations, not by this table.
class IMSDefaultActions {
public:
    IMSDefaultActions() = delete;

    // The name of id, or "NO DECISION FOUND" for an id without one.
    static std::string_view GetActionName(int32_t id);
};
