#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// A player's status "G6" (runs at once, whatever the Game queue does): [0]
// game id, [1] the seat, [2] its PlayerStatusState.
// Valid with at least 3 parameters; its event carries a PlayerStatusCommandDTO.
class PlayerStatusCommand : public BasicCommand {
public:
    static DTOEvent& PlayerStatusReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};
