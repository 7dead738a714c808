#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The penalty of quitting "GB": [0] a 64-bit amount, 0 when it is not a
// number.
// Valid with parameters; its event carries a QuitPenaltyCommandDTO.
class QuitPenaltyCommand : public BasicCommand {
public:
    static DTOEvent& OnCommandArrived();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};
