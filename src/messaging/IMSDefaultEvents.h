#pragma once

#include <cstdint>
#include <string_view>

// The names of event ids, for the debug data viewer. Event ids travel as
// strings ("1", "26"); this table takes the number.
class IMSDefaultEvents {
public:
    IMSDefaultEvents() = delete;

    // The name of eventID, or "NO EVENT FOUND" for an id without one.
    static std::string_view GetEventName(int32_t eventID);
};
