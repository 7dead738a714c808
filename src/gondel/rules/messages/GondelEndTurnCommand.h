#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The end of a turn "S4" (Game queue): valid with at least 3 parameters: [0] game id, [1] status,
// [2] the seat whose turn ended. A shorter answer with a status other than 0 goes to
// HandleBadStatus. Its event carries a GondelEndTurnCommandDTO.
class GondelEndTurnCommand : public BasicCommand {
public:
    static DTOEvent& GondelEndTurnReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::Game; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
    void OnCommandArrivedCorrectly() override;
    // Statuses 1 and 2 ask for a reconnect; others only drop the answer.
    virtual void HandleBadStatus(const MMessage& message, int32_t status);
};
