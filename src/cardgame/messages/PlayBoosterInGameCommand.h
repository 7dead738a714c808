#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The answer "B5" to a click on an in-game booster (Game queue): valid with
// at least 7 parameters, [0] game id, [1] status, [2] seat, [3] the
// activation composite, [4] the booster's inventory balance (64-bit), [5]
// gems after paying (64-bit), [6] a goods composite of the balances after a
// direct exchange. Its event carries a PlayInGameBoosterCommandDTO.
class PlayBoosterInGameCommand : public BasicCommand {
public:
    static DTOEvent& OnPlayBoosterInGameCommandArrived();

    QueueTypes QueueType() const override { return QueueTypes::Game; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};
