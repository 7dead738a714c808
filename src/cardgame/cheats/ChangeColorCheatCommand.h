#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The server's answer to the change-colour cheat "C1": [0] game id, [1] status (runs at once).
// Valid with at least 2 parameters; its event carries a ChangeColorCheatCommandDTO. Development
// builds only.
class ChangeColorCheatCommand : public BasicCommand {
public:
    static DTOEvent& ChangeColorCheatReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};

#endif  // GONDEL_DEV_TOOLS
