#pragma once

#include <memory>

#include "cardgame/messages/StartTurnCommand.h"

// The Gondel form of "G3", read by the framework's command first: valid
// with the framework's four and at least 11 parameters: [4] playable cards, [5] global time left,
// [6] accumulated draw, [7] hand sizes by seat, [8] booster playable (1), [9] socket JSON holding
// the freeze block under "fCd" (blank: none), [10] instant booster flags joined by ",". Its record
// is a GondelStartTurnCommandDTO, raised with StartTurnCommand's event.
class StartTurnCommandGondelExtension : public StartTurnCommand {
protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
};
