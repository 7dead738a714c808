#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/messages/BasicCommand.h"
#include "engine/events/Event.h"

// The answer "GG" to the player's revive request (runs at once): [0] status
// text, [1] game id, [2] the opponent's extra moves, [3] the gems after
// paying, [4] a goods composite of the balances. Valid with status "0" and at
// least 5 parameters; any other status goes to HandleBadStatus.
class ReviveCommand : public BasicCommand {
public:
    static DTOEvent& ReviveReceivedFromServer();
    // Raised with the status of a refused revive.
    static engine::Event<int32_t>& BadReviveReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
    // Status 1 with [3] = 1 sets the signed-in user's gems to [4]; then
    // BadReviveReceivedFromServer(status) for every status.
    virtual void HandleBadStatus(const MMessage& message, int32_t status);
};
