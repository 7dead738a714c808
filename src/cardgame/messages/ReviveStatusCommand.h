#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The revive offer "GI": [0] game id, [1] seat, [2] the opponent's extra
// moves, [3] the gem price, [4] revives used, [5] a goods composite of the
// price in goods.
// Valid with at least 6 parameters; its event carries a ReviveStatusCommandDTO.
class ReviveStatusCommand : public BasicCommand {
public:
    static DTOEvent& ReviveStatusReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};
