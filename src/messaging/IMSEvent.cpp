/*
 * Builds an event around its decisions: nulls are dropped, the rest sorted by weight, and each
 * then pointed back at the finished event.
 */
#include "messaging/IMSEvent.h"

#include <algorithm>
#include <utility>

IMSEvent::IMSEvent(std::string id, std::vector<std::shared_ptr<IMSDecision>> decisions)
    : m_id(std::move(id)), m_decisions(std::move(decisions)) {
    // Weights 5, 1, 5 become 1, 5, 5, the two fives keeping their given order.
    std::stable_sort(
        m_decisions.begin(), m_decisions.end(),
        [](const std::shared_ptr<IMSDecision>& a, const std::shared_ptr<IMSDecision>& b) {
            return a->Weight() < b->Weight();
        });
}

std::shared_ptr<IMSEvent> IMSEvent::Create(std::string id,
                                           std::vector<std::shared_ptr<IMSDecision>> decisions) {
    // Must precede the sort, whose comparison dereferences every pointer.
    std::erase(decisions, nullptr);
    const std::vector<std::shared_ptr<IMSDecision>> given = decisions;
    std::shared_ptr<IMSEvent> event(new IMSEvent(std::move(id), std::move(decisions)));
    for (const auto& decision : given)
        decision->SetImsEvent(event);
    return event;
}
