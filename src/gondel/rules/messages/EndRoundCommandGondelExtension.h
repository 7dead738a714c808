#pragma once

#include <memory>

#include "cardgame/messages/EndRoundCommand.h"

// The Gondel form of "G4", read by the framework's command first: valid
// with the framework's two and at least 3 parameters: [2] one score composite per seat. A value in
// [2] logs "playersRoundScoreDataComposite is null" (Debug) and raises EndRoundCommand's event
// without a record; otherwise the record is a GondelEndRoundCommandDTO.
class EndRoundCommandGondelExtension : public EndRoundCommand {
protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
};
