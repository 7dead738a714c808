#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"
#include "engine/events/Event.h"

// The server's bid answer (Game queue): [0] game id, [1] status, [2] the
// seat, [3] a composite of the bid and the blocked value (read only when it
// has at least two entries). Executing it builds and keeps the record and
// raises neither event: no code is registered for it in this game, so the
// events are seams a bidding game raises.
class BidCommand : public BasicCommand {
public:
    // World-scoped, class-wide.
    static DTOEvent& OnBidCommandReceivedFromServer();
    static engine::Event<>& InValidMove();

    QueueTypes QueueType() const override { return QueueTypes::Game; }

protected:
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
};
