#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The start of a round "G2": [0] game id, [1] round number, [2] dealer
// position; later parameters are the game's.
// Valid with at least 3 parameters; its event carries a StartRoundCommandDTO.
class StartRoundCommand : public BasicCommand {
public:
    static DTOEvent& OnCommandReceived();

    QueueTypes QueueType() const override { return QueueTypes::Game; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
    void RecordAccepted(MatchMessageGuard& guard) const override;
    void OnCommandArrivedCorrectly() override;
};
