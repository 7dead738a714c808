#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The server's answer to the set-phase-winner cheat "C6": [0] game id, [1] status (runs at once).
// Valid with at least 2 parameters; its event carries a SetPhaseWinnerCheatCommandDTO.
// Development builds only.
class GondelSetPhaseWinnerCheatCommand : public BasicCommand {
public:
    // World-scoped, like the other commands' events.
    static DTOEvent& GondelSetPhaseWinnerCheatReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};

#endif  // GONDEL_DEV_TOOLS
