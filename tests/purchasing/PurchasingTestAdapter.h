#pragma once

#include <string>
#include <vector>

#include "platform/contract/IGeneralGameAdapter.h"

// A general adapter that records what the purchasing module reports and
// answers GetUserData with a user who may or may not purchase.
class PurchasingTestAdapter : public IGeneralGameAdapter {
public:
    std::optional<std::string> GetLoginToken() override { return std::nullopt; }
    std::optional<std::string> GetCdnBasePath() override { return std::nullopt; }
    void InitializePlayerAvatar(engine::GameObject*) override {}
    void InitializeAvatar(engine::GameObject*, const std::string&) override {}
    QuarloFeatureUserData GetUserData() override {
        QuarloFeatureUserData user;
        user.AllowedToPurchase = allowedToPurchase;
        return user;
    }
    void ReportEvent(const std::string& eventName, const engine::Json&,
                     std::optional<int32_t>) override {
        reported.push_back(eventName);
    }
    void TryReportIssue(const std::string&, const std::string&, const std::string&) override {}
    void InsufficientGoods(int64_t, int64_t, const std::string&, int32_t) override {}

    bool allowedToPurchase = true;
    std::vector<std::string> reported;
};
