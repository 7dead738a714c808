#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "platform/common/SerializedDictionary.h"

// One entry of the genie's pay table: the event's picture and description.
struct PayTableDataContent {
    std::shared_ptr<const engine::Sprite> EventSprite;
    std::string EventDescription;
};

// The genie's pay table, authored as a data asset: game event id to what
// the pay-table view shows of it. Created empty; read-only once loaded.
class PayTableData {
public:
    static constexpr const char* TypeName = "PayTableData";

    SerializedDictionary<int32_t, PayTableDataContent> PayTable;

    // The entry of eventId, or null (without a log line); it points into this
    // asset and lives as long as it.
    const PayTableDataContent* GetEventTitleByEventId(int32_t eventId) const {
        const auto found = PayTable.find(eventId);
        return found == PayTable.end() ? nullptr : &found->second;
    }
};
