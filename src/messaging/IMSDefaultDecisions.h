#pragma once

#include <cstdint>
#include <string_view>

// The names of decision ids, for the debug data viewer.
class IMSDefaultDecisions {
public:
    IMSDefaultDecisions() = delete;

    // The name of id, or "NO DECISION FOUND" for an id without one.
    static std::string_view GetDecisionName(int32_t id);
};
