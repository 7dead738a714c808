#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The booster-bar status "B1" (runs at once): valid with at least 12
// parameters, [0] game id, [1] seat, [2] charges held, [3] stages, [4] stage
// filled, [5] stage delta, [6] the booster card produced, [7] momentum level,
// [8] seconds of a time-limited charge (64-bit), [9] BoosterActivationType,
// [10] the price of a charge (64-bit), [11] a goods composite of its
// direct-exchange price. Its event carries a BoosterBarStatusCommandDTO.
class BoosterBarStatusCommand : public BasicCommand {
public:
    static DTOEvent& OnBoosterBarStatusArrived();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};
