#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The start of a Gondel match "F1" (None queue): valid with at least 2
// parameters: [0] game id, [1] the packed document (GondelCompressedJson). A
// document that does not unpack drops the message. Its event carries a
// StartMatchCommandDTO; nothing in the game follows it.
class StartMatchCommand : public BasicCommand {
public:
    static DTOEvent& StartMatchReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};
