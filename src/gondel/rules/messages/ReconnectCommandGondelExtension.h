#pragma once

#include <memory>

#include "cardgame/messages/ReconnectCommand.h"

// The Gondel form of "G8", read by the framework's command first: valid
// with the framework's rule and at least 25 parameters (table in the source). Its record is a
// GondelReconnectCommandDTO, raised with ReconnectCommand's event.
class ReconnectCommandGondelExtension : public ReconnectCommand {
protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
};
