#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The server's answer to the set-hand cheat "C3": [0] game id, [1] status, [2] the new hand (runs
// at once). Valid with at least 3 parameters; its event carries a SetHandCheatCommandDTO.
// Development builds only.
class SetHandCheatCommand : public BasicCommand {
public:
    static DTOEvent& SetHandCheatReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};

#endif  // GONDEL_DEV_TOOLS
