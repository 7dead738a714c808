#pragma once

#include <memory>

#include "cardgame/messages/StartGameCommand.h"

// The Gondel form of "G1", read by the framework's command first: valid
// with the framework's five and at least 7 parameters: [5] the global timer's length, [6] the
// number of phases (2 or more attach a phase model). Its record is a GondelStartGameCommandDTO,
// raised with StartGameCommand's event.
class StartGameCommandGondelExtension : public StartGameCommand {
protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
};
