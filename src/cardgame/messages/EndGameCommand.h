#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The end of a game "G5": [0] game id, [1] how it ended, [2] the winners
// composite, [3] the payout composite, [4] the player's games won and played
// (0 and 0 when [4] is not a composite).
// Valid with at least 5 parameters; its event carries a EndGameCommandDTO.
class EndGameCommand : public BasicCommand {
public:
    static DTOEvent& EndGameReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::Game; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
    void RecordAccepted(MatchMessageGuard& guard) const override;
    void OnCommandArrivedCorrectly() override;
};
