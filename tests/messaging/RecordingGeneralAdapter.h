#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/NullGeneralAdapter.h"

// A general adapter for the in-app-message tests: the user id is settable,
// reported events are recorded as "name {json}", the rest answers nothing.
class RecordingGeneralAdapter : public NullGeneralAdapter {
public:
    QuarloFeatureUserData GetUserData() override {
        QuarloFeatureUserData user;
        user.ID = userId;
        return user;
    }
    void ReportEvent(const std::string& eventName, const engine::Json& eventData,
                     std::optional<int32_t>) override {
        reported.push_back(eventName + " " + eventData.dump());
    }

    int64_t userId = 0;
    std::vector<std::string> reported;
};
