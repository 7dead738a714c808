#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The resumption of the turn timer "GE" (runs at once, whatever its
// status): [0] status, [1] game id.
// Valid with at least 2 parameters; its event carries a ResumePauseGameTimerCommandDTO.
class ResumeGameTimerCommand : public BasicCommand {
public:
    static DTOEvent& OnResumeGameTimerCommandArrived();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};
