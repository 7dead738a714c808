#pragma once

#include <memory>

#include "cardgame/messages/StartRoundCommand.h"

// The Gondel form of "G2", read by the framework's command first: valid
// with the framework's three and at least 5 parameters: [3] a composite whose [3][0] is the
// client's hand (an empty hand when [3] is a value), [4] the top discard card. Its record is a
// GondelStartRoundCommandDTO, raised with StartRoundCommand's event.
class StartRoundCommandGondelExtension : public StartRoundCommand {
protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
};
