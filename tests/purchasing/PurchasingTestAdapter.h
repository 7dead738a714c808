#pragma once

#include <string>
#include <vector>

#include "support/NullGeneralAdapter.h"

// A general adapter that records what the purchasing module reports and
// answers GetUserData with a user who may or may not purchase.
class PurchasingTestAdapter : public NullGeneralAdapter {
public:
    QuarloFeatureUserData GetUserData() override {
        QuarloFeatureUserData user;
        user.AllowedToPurchase = allowedToPurchase;
        return user;
    }
    void ReportEvent(const std::string& eventName, const engine::Json&,
                     std::optional<int32_t>) override {
        reported.push_back(eventName);
    }

    bool allowedToPurchase = true;
    std::vector<std::string> reported;
};
