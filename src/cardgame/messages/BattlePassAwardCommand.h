#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The battle-pass award "H4": the amount at [3] (a shorter message is
// malformed).
// Valid with parameters; its event carries a BattlePassAwardCommandDTO.
class BattlePassAwardCommand : public BasicCommand {
public:
    static DTOEvent& OnCommandReceived();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};
