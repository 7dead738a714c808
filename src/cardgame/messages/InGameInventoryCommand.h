#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The player's goods during a match "GJ": [0] game id, [1] player id, [2]
// a socket JSON goods array (anything else makes the message malformed).
// Valid with at least 3 parameters; its event carries a InGameInventoryCommandDTO.
class InGameInventoryCommand : public BasicCommand {
public:
    static DTOEvent& OnCommandReceived();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};
