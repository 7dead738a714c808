#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The battle-pass progress at the end of a game "H5" (None queue): valid
// with at least 10 parameters, read by position into a
// BattlePassEndGameCommandDTO; a non-number in an integer drops the message.
// Its event is the framework's (BattlePassEndGameCommandEvents), which the
// round step follows.
class BattlePassEndGameCommand : public BasicCommand {
public:
    static DTOEvent& OnCommandReceived();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};
