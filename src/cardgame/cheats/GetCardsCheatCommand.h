#pragma once

#ifdef GONDEL_DEV_TOOLS

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The server's answer to the get-cards cheat "C2": [0] game id, [1] status, [2] the hand after the
// cards were added (runs at once). Valid with at least 3 parameters; its event carries a
// GetCardsCheatCommandDTO. Development builds only.
class GetCardsCheatCommand : public BasicCommand {
public:
    static DTOEvent& GetCardsCheatReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};

#endif  // GONDEL_DEV_TOOLS
