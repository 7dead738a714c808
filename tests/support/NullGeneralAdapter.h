#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "platform/contract/IGeneralGameAdapter.h"

// A general adapter that answers nothing and ignores every call: tests
// derive from it and override only what they look at.
class NullGeneralAdapter : public IGeneralGameAdapter {
public:
    std::optional<std::string> GetLoginToken() override { return std::nullopt; }
    std::optional<std::string> GetCdnBasePath() override { return std::nullopt; }
    void InitializePlayerAvatar(engine::GameObject*) override {}
    void InitializeAvatar(engine::GameObject*, const std::string&) override {}
    QuarloFeatureUserData GetUserData() override { return {}; }
    void ReportEvent(const std::string&, const engine::Json&, std::optional<int32_t>) override {}
    void TryReportIssue(const std::string&, const std::string&, const std::string&) override {}
    void InsufficientGoods(int64_t, int64_t, const std::string&, int32_t) override {}
};
