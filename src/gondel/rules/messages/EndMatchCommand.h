#pragma once

#include <memory>

#include "cardgame/messages/BasicCommand.h"

// The end of a Gondel match "F2" (None queue): valid with at least 2
// parameters: [0] game id, [1] the packed document (GondelCompressedJson),
// read by GondelEndMatchData. A document that does not unpack drops the
// message. Its event is the framework's end-of-match event
// (EndMatchCommandEvents), raised with EndMatchCommandDTO records only.
class EndMatchCommand : public BasicCommand {
public:
    static DTOEvent& EndMatchReceivedFromServer();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    void OnCommandArrivedCorrectly() override;
};
