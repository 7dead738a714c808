#pragma once

#include <memory>
#include <string>
#include <vector>

#include "messaging/IMSDecision.h"

// A named in-app-message event ("1" login, "11" back to the lobby, ...) with
// its decisions in the order they run: ascending Weight, decisions of equal
// weight in the order given. Every decision knows its event (the controller
// finds the event of a decision that way), so an event is only made shared,
// through Create. Read only once built.
class IMSEvent : public std::enable_shared_from_this<IMSEvent> {
public:
    // Sorts the decisions (stably) by weight, then tells each given decision,
    // in the given order, that it belongs to the new event.
    static std::shared_ptr<IMSEvent> Create(std::string id,
                                            std::vector<std::shared_ptr<IMSDecision>> decisions);

    IMSEvent(const IMSEvent&) = delete;
    IMSEvent& operator=(const IMSEvent&) = delete;

    const std::string& Id() const { return m_id; }
    const std::vector<std::shared_ptr<IMSDecision>>& Decisions() const { return m_decisions; }

private:
    IMSEvent(std::string id, std::vector<std::shared_ptr<IMSDecision>> decisions);

    std::string m_id;
    std::vector<std::shared_ptr<IMSDecision>> m_decisions;
};
