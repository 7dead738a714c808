#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "messaging/IMSInteractionZone.h"
#include "support/TestZones.h"

// Incremental offer zones built in code: one action per step, each with its
// action id, package, prices and coins, and the zone's "stp", limits and
// bundle. Header-only.
namespace OfferZones {

struct Step {
    int32_t actionId = 2;
    float cost = 0.99f;
    float fullCost = 0;
    int64_t coins = 100;
};

struct Zone {
    std::string id = "io";
    std::string templateId = "FBB";
    std::string source = "offers/skin.tar.gz";
    std::vector<Step> steps{Step{}, Step{}, Step{}};
    std::optional<std::string> stp = "0";
    // (count, max); none: no use limit.
    std::optional<std::pair<int32_t, int32_t>> useLimit;
    // Unix seconds; none: no view limit.
    std::optional<int64_t> expires;
    std::optional<std::string> location = "L1";

    std::shared_ptr<IMSInteractionZone> Make() const {
        IMSInteractionZone::Fields fields;
        fields.id = id;
        fields.templateId = templateId;
        fields.source = source;
        fields.location = location;
        std::vector<std::shared_ptr<IMSAction>> actions;
        int index = 0;
        for (const Step& step : steps) {
            engine::Json content = {
                {"cot", step.cost},
                {"gLt", engine::Json::array({TestZones::Good("C", step.coins)})}};
            if (step.fullCost != 0)
                content["cCot"] = step.fullCost;
            actions.push_back(TestZones::Action(
                step.actionId, {id + "_step_" + std::to_string(index++)}, std::move(content)));
        }
        fields.actions = std::move(actions);
        if (stp)
            fields.optionalParams = IMSInteractionZone::OptionalParamMap{{"stp", *stp}};
        else
            fields.optionalParams = IMSInteractionZone::OptionalParamMap{};
        if (useLimit)
            fields.useLimit = std::make_shared<IMSUseLimit>(useLimit->first, useLimit->second);
        if (expires)
            fields.viewLimit = std::make_shared<IMSViewLimit>(*expires, std::nullopt, true);
        return std::make_shared<IMSInteractionZone>(std::move(fields));
    }
};

// The manual clock's start (2024-01-01 00:00:00 UTC) in Unix seconds.
constexpr int64_t kClockStart = 1704067200;

}  // namespace OfferZones
