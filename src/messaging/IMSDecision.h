#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "messaging/IMSDecisionValue.h"
#include "messaging/IMSEventComponent.h"

// One decision of an event: what to do (Id selects the decision handler:
// 1 show the popups of the listed zones, 7 open the cashier, ...), in which
// order among the event's decisions (Weight, lower first), on which zones,
// with an optional plan parameter. Read only once built.
class IMSDecision : public IMSEventComponent {
public:
    IMSDecision(int32_t id, int32_t weight, std::shared_ptr<const IMSDecisionValue> value,
                std::vector<std::string> interactionZoneIds)
        : m_id(id),
          m_weight(weight),
          m_interactionZoneIds(std::move(interactionZoneIds)),
          m_value(std::move(value)) {}

    int32_t Id() const { return m_id; }
    int32_t Weight() const { return m_weight; }
    const std::vector<std::string>& InteractionZoneIds() const { return m_interactionZoneIds; }
    // Null when the document gave no value.
    const std::shared_ptr<const IMSDecisionValue>& Value() const { return m_value; }
    void SetImsEvent(const std::shared_ptr<IMSEvent>& event) override { imsEvent = event; }

private:
    int32_t m_id;
    int32_t m_weight;
    std::vector<std::string> m_interactionZoneIds;
    std::shared_ptr<const IMSDecisionValue> m_value;
};
