#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSInteractionZone.h"

// Interaction zones built in code for tests of the flows that read a zone's
// actions (purchases, claims, exchanges). Header-only: the tests that use it
// link the messaging module.
namespace TestZones {

// An action with one value per text (extra data on the first one only) and
// the dynamic content given (null: none).
inline std::shared_ptr<IMSAction> Action(int32_t id, std::vector<std::string> values,
                                         engine::Json dynamicContent = nullptr,
                                         std::optional<std::string> extraData = std::nullopt) {
    std::vector<std::shared_ptr<const IMSActionValue>> made;
    for (auto& value : values) {
        made.push_back(std::make_shared<IMSActionValue>(
            std::move(value), std::nullopt, made.empty() ? extraData : std::nullopt, 0));
    }
    auto content = dynamicContent.is_null()
                       ? nullptr
                       : std::make_shared<engine::Json>(std::move(dynamicContent));
    return std::make_shared<IMSAction>(id, std::move(made), std::move(content));
}

using ActionList = std::optional<std::vector<std::shared_ptr<IMSAction>>>;

// A zone with that id and template, its single action, its action list and
// its metadata and origin metadata (each absent unless given).
inline std::shared_ptr<IMSInteractionZone> Zone(
    std::string id, std::optional<std::string> templateId = std::nullopt,
    std::shared_ptr<IMSAction> action = nullptr, ActionList actions = std::nullopt,
    std::optional<std::string> metadata = std::nullopt,
    std::optional<std::string> originMetadata = std::nullopt) {
    IMSInteractionZone::Fields fields;
    fields.id = std::move(id);
    fields.templateId = std::move(templateId);
    fields.metadata = std::move(metadata);
    fields.action = std::move(action);
    fields.actions = std::move(actions);
    auto zone = std::make_shared<IMSInteractionZone>(std::move(fields));
    zone->SetOriginMetadata(std::move(originMetadata));
    return zone;
}

// A goods item of a server array.
inline engine::Json Good(const std::string& type, int64_t quantity, int32_t id = 0) {
    return {{"gTe", type}, {"id", id}, {"quy", quantity}};
}

}  // namespace TestZones
