#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The start of a new phase "S2" (Game queue): valid with at least 5 parameters: [0] game id, [1]
// the phase that starts, [2] the seat that completed its phase, [3] the new phase's composite
// (NewPhaseData), [4] the seat to play next. Its event carries a GondelStartPhaseCommandDTO.
class GondelStartPhaseCommand : public BasicCommand {
public:
    static DTOEvent& StartPhaseReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::Game; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
    void OnCommandArrivedCorrectly() override;
};
