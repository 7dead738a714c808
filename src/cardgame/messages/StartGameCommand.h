#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The start of a game "G1": [0] game id, [1] the users composite (one
// composite per player), [2] the position that deals first, [3] the delay
// before the first round, [4] the turn length; later parameters are the
// game's.
// Valid with at least 5 parameters; its event carries a StartGameCommandDTO.
class StartGameCommand : public BasicCommand {
public:
    static DTOEvent& StartGameReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::Game; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
    void RecordAccepted(MatchMessageGuard& guard) const override;
    void OnCommandArrivedCorrectly() override;
};
