#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/messages/BasicCommand.h"
#include "cardgame/records/PlayCardCommandDTO.h"

// The play-card answer "S1" (Game queue): valid with at least 3 parameters,
// [0] game id, [1] status, [2] the seat that played, each required; later
// parameters are the game's. A message of two parameters hands its status to
// HandleBadStatus, which the game's command overrides.
class PlayCardCommand : public BasicCommand {
public:
    static DTOEvent& OnPlayCardCommandReturned();

    QueueTypes QueueType() const override { return QueueTypes::Game; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    // The framework's part of the record, for a game's record to build on
    // without a record of its own; throws as CreateDTO does.
    static PlayCardCommandDTO ReadRecord(const MMessage& message);
    void OnCommandArrivedCorrectly() override;
    // Nothing here.
    virtual void HandleBadStatus(const MMessage& message, int32_t status);
};
