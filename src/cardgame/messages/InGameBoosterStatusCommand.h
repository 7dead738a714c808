#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The in-game boosters "B4" (runs at once): valid with at least 3
// parameters, [0] game id, [1] seat, [2] a composite of booster composites.
// Its event carries a BoostersInGameStatusCommandDTO; subscribers add and
// remove themselves on OnCommandReceived().
class InGameBoosterStatusCommand : public BasicCommand {
public:
    static DTOEvent& OnCommandReceived();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
    void OnCommandArrivedCorrectly() override;
};
