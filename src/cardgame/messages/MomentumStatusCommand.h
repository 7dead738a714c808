#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The momentum status "GK": [0] game id, [1] seat, [2] status text, [3]
// games won in a row, [4] games played.
// Valid with at least 5 parameters; its event carries a MomentumStatusCommandDTO.
class MomentumStatusCommand : public BasicCommand {
public:
    static DTOEvent& MomentumStatusReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};
