#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/messages/BasicCommand.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "engine/events/Event.h"

// The reconnect answer "G8" (runs at once): valid with status [0] 0 and at
// least 10 parameters: [1] game id, [2] the users composite, [3] turn length,
// [4] round, [5] turn, [6] the client's seat, [7] dealer, [8] the seat in
// turn, [9] the time left of that turn; later parameters are the game's. A
// refusal (a status other than 0 in at most 9 parameters) goes to
// HandleBadStatus.
class ReconnectCommand : public BasicCommand {
public:
    static DTOEvent& OnCommandReceived();
    // Raised after the lobby request of a refused reconnect (statuses 1 to 3).
    static engine::Event<>& OnBadReconnectStatus();

    QueueTypes QueueType() const override { return QueueTypes::None; }

protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    // The framework's part of the record, for a game's record to build on
    // without a record of its own; throws as CreateDTO does.
    static ReconnectCommandDTO ReadRecord(const MMessage& message);
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
    void RecordAccepted(MatchMessageGuard& guard) const override;
    void OnCommandArrivedCorrectly() override;
    // Statuses 1, 2 and 3 end the match (removing every popup), then raise
    // OnBadReconnectStatus; others do nothing.
    virtual void HandleBadStatus(const MMessage& message, int32_t status);
};
