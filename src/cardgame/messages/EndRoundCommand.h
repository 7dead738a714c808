#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"
#include "cardgame/records/EndRoundCommandDTO.h"

// The end of a round "G4": [0] game id, [1] the round's start time; later
// parameters are the game's.
// Valid with at least 2 parameters; its event carries a EndRoundCommandDTO.
class EndRoundCommand : public BasicCommand {
public:
    static DTOEvent& EndRoundReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::Game; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    // The framework's part of the record, for a game's record to build on
    // without a record of its own; throws as CreateDTO does.
    static EndRoundCommandDTO ReadRecord(const MMessage& message);
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
    void RecordAccepted(MatchMessageGuard& guard) const override;
    void OnCommandArrivedCorrectly() override;
};
