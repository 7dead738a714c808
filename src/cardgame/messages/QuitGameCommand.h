#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The answer "G7" to the client's quit request (runs at once): [0] status.
// Status 0 builds no record and raises nothing (the client leaves the match
// by itself); any other status ends the match and removes every popup.
class QuitGameCommand : public BasicCommand {
public:
    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    // No record: Dto keeps what it held.
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    virtual void HandleBadStatus(const MMessage& message, int32_t status);
};
