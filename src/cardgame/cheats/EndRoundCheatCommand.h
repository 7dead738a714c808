#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The server's answer to the end-round cheat "C5": [0] status (runs at once). Valid with at least 1
// parameter; its event carries a EndRoundCheatCommandDTO. Development builds only.
class EndRoundCheatCommand : public BasicCommand {
public:
    static DTOEvent& EndRoundCheatReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};

#endif  // GONDEL_DEV_TOOLS
