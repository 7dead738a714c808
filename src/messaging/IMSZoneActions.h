#pragma once

#include <cstdint>
#include <memory>

#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSInteractionZone.h"

// Which action of a zone a caller's action index names: the entry of the
// zone's action list when the list is not empty (none for an index outside
// it), else the zone's single action whatever the index. Purchases, claims
// and exchanges all read a zone's action this way.
class IMSZoneActions {
public:
    IMSZoneActions() = delete;

    // The action, or null (also for a null zone).
    static std::shared_ptr<IMSAction> ActionAt(const IMSInteractionZone* zone,
                                               int32_t actionParamIndex) {
        if (zone == nullptr)
            return nullptr;
        const auto& actions = zone->ActionsList();
        if (actions && !actions->empty()) {
            if (actionParamIndex < 0 || static_cast<size_t>(actionParamIndex) >= actions->size())
                return nullptr;
            return (*actions)[static_cast<size_t>(actionParamIndex)];
        }
        return zone->Action();
    }
    // The first value of that action, or null.
    static std::shared_ptr<const IMSActionValue> ValueAt(const IMSInteractionZone* zone,
                                                         int32_t actionParamIndex) {
        std::shared_ptr<IMSAction> action = ActionAt(zone, actionParamIndex);
        return action ? action->Value() : nullptr;
    }
};
