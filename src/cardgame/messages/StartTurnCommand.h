#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"
#include "cardgame/records/StartTurnCommandDTO.h"

// The start of a turn "G3": [0] game id, [1] turn number, [2] the seat in
// turn, [3] the turn's start in Unix milliseconds; later parameters are the
// game's.
// Valid with at least 4 parameters; its event carries a StartTurnCommandDTO.
class StartTurnCommand : public BasicCommand {
public:
    static DTOEvent& StartTurnReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::Game; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    // The framework's part of the record, for a game's record to build on
    // without a record of its own; throws as CreateDTO does.
    static StartTurnCommandDTO ReadRecord(const MMessage& message);
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
    void RecordAccepted(MatchMessageGuard& guard) const override;
    void OnCommandArrivedCorrectly() override;
};
