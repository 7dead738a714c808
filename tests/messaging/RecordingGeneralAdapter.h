#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "platform/contract/IGeneralGameAdapter.h"

// A general adapter for the in-app-message tests: the user id is settable,
// reported events are recorded as "name {json}", the rest answers nothing.
class RecordingGeneralAdapter : public IGeneralGameAdapter {
public:
    std::optional<std::string> GetLoginToken() override { return std::nullopt; }
    std::optional<std::string> GetCdnBasePath() override { return std::nullopt; }
    void InitializePlayerAvatar(engine::GameObject*) override {}
    void InitializeAvatar(engine::GameObject*, const std::string&) override {}
    QuarloFeatureUserData GetUserData() override {
        QuarloFeatureUserData user;
        user.ID = userId;
        return user;
    }
    void ReportEvent(const std::string& eventName, const engine::Json& eventData,
                     std::optional<int32_t>) override {
        reported.push_back(eventName + " " + eventData.dump());
    }
    void TryReportIssue(const std::string&, const std::string&, const std::string&) override {}
    void InsufficientGoods(int64_t, int64_t, const std::string&, int32_t) override {}

    int64_t userId = 0;
    std::vector<std::string> reported;
};
