#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/NullGeneralAdapter.h"

// A general adapter that records what the purchasing module reports (the
// names in `reported`, each event with its parameters in `events`) and
// answers GetUserData with a user of id `userId` (0: no signed-in user) who
// may or may not purchase and may be a paying user.
class PurchasingTestAdapter : public NullGeneralAdapter {
public:
    struct Event {
        std::string name;
        engine::Json params;
        std::optional<int32_t> value;
    };

    QuarloFeatureUserData GetUserData() override {
        QuarloFeatureUserData user;
        user.ID = userId;
        user.AllowedToPurchase = allowedToPurchase;
        user.IsPaying = isPaying;
        return user;
    }
    void ReportEvent(const std::string& eventName, const engine::Json& params,
                     std::optional<int32_t> value) override {
        reported.push_back(eventName);
        events.push_back({eventName, params, value});
    }

    int64_t userId = 0;
    bool allowedToPurchase = true;
    bool isPaying = false;
    std::vector<std::string> reported;
    std::vector<Event> events;
};
