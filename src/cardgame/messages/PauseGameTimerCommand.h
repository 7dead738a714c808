#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The pause of the turn timer "GD" (runs at once): [0] status, [1] game id.
// Only status 0 makes a ResumePauseGameTimerCommandDTO (Pause true); another
// status goes to HandleBadStatus and the message is invalid.
class PauseGameTimerCommand : public BasicCommand {
public:
    static DTOEvent& OnPauseGameTimerCommandArrived();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
    // Logs the status; nothing is raised.
    virtual void HandleBadStatus(const MMessage& message, int32_t status);
};
