#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The answer "B2" to the card the player picked in the booster overlay (runs
// at once): valid with at least 6 parameters, [0] game id, [1] status, [2]
// seat, [3] the activation composite, [4] gems after paying (64-bit), [5] a
// goods composite of the balances after a direct exchange. Its event carries
// an ActivateBoosterCommandDTO, whatever the status.
//
// A shorter message with a status other than 0 at [1] goes to
// HandleBadStatus; one with status 0 is only invalid.
class ActivateBoosterCommand : public BasicCommand {
public:
    static DTOEvent& OnActivateBoosterCommandArrived();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
    // Logs the status as an error; 1, 2 and 3 then ask for a reconnect.
    virtual void HandleBadStatus(int32_t status);
};
