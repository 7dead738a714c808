#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The boosters brought into the game "BA": [0] game id, [1] a composite of
// (id, symbol) composites. Items that are not composites are skipped; a [1]
// that is not a composite of composites gives empty lists.
// Valid with at least 2 parameters; its event carries a PreGameBoostersCommandDTO.
class PreGameBoostersCommand : public BasicCommand {
public:
    static DTOEvent& PreGameBoostersFromServer();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};
