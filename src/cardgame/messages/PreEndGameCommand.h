#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// "GF", the game is about to be lost (Game queue): [0] game id, [1] the
// losing seat, [2] momentum level, [3] the opponent's extra moves, [4] the gem
// price of a revive, [5] revives used, [6] the momentum state's letter (N
// when it names none), [7] a goods composite of the direct-exchange price.
// Valid with at least 8 parameters; its event carries a PreEndGameCommandDTO.
class PreEndGameCommand : public BasicCommand {
public:
    static DTOEvent& PreEndGameFromServer();

    QueueTypes QueueType() const override { return QueueTypes::Game; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};
