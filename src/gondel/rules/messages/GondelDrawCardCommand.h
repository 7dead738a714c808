#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The result of a draw "S3" (Game queue): valid with at least 4 parameters: [0] game id, [1]
// status, [2] the seat that drew, [3] the draw composite (GondelDrawCardData). A shorter answer
// with a status other than 0 goes to HandleBadStatus. Its event is the framework's
// DrawCardCommandEvents one, so the framework's services follow the draws too. Its event carries a
// GondelDrawCardCommandDTO.
class GondelDrawCardCommand : public BasicCommand {
public:
    static DTOEvent& DrawCardReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::Game; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
    void OnCommandArrivedCorrectly() override;
    // Statuses 1 and 2 ask for a reconnect; others only drop the answer.
    virtual void HandleBadStatus(const MMessage& message, int32_t status);
};
