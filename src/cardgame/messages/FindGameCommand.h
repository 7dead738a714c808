#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The find-game answer "L1" (Game queue): [0] the status, [1] when present a
// composite (missing funds, game id, table id). Statuses 0 (a game was found)
// and 5 (the player is already in the game [1] names) make a
// FindGameCommandDTO; any other goes to HandleBadStatus and the message is
// invalid.
class FindGameCommand : public BasicCommand {
public:
    static DTOEvent& OnCommandArrived();

    QueueTypes QueueType() const override { return QueueTypes::Game; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
    // 1, 2, 3 and 6 end the match and remove every popup; 7 (maintenance)
    // ends it without removing popups, then shows the maintenance popup; any
    // other status does nothing more.
    virtual void HandleBadStatus(const MMessage& message, int32_t status);
};
