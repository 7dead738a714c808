#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The booster tutorial status "FT" (None queue): valid with at least 2
// parameters: [0] game id, [1] a composite whose first entry "1" turns the
// tutorial on (any other text turns it off). A [1] that is not a composite,
// or is empty, keeps no record and raises the event with null.
class GondelFtueStatusCommand : public BasicCommand {
public:
    static DTOEvent& OnGondelFTUEStatusCommandArrived();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};
