#pragma once

#include <memory>
#include <string>

#include "cardgame/records/DTO.h"
#include "engine/events/Event.h"
#include "platform/socket/Command.h"
#include "platform/socket/MMessage.h"

class MatchMessageGuard;

// Base of the match's socket commands. Execute validates the message, builds
// its record from the parameters by position (CreateDTO), keeps it in Dto
// and then raises the concrete class's event with it. A command decides
// nothing about the match; its subscribers do.
//
// A message that fails validation is logged ("Corrupt command Arrived, ...")
// and leaves no record and raises no event; for a Game-queue command the
// queue then stays locked until its lock time runs out. A message whose
// values cannot be read makes CreateDTO throw before anything is stored: the
// command manager logs that with the code. A record that the table cannot
// hold or that comes out of its place in the match (CheckRecord) is refused
// through MatchMessageGuard: the last record stays and no event is raised.
// Main thread only.
//
// The class-wide events belong to the current world: they are emptied when
// the world ends, as subscribers of a finished match must not be called by
// the next one.
class BasicCommand : public Command {
public:
    // Raised by bad-status handlers that end the match; true asks for every
    // popup to be removed as well.
    static engine::Event<bool>& OnBadCommandLobbyRequest();
    // Raised by the game's bad-status handlers that ask for a reconnect.
    static engine::Event<>& OnBadCommandReconnectRequest();

    void Execute(const MMessage& message) override;

    // The record of the last valid message; null before the first.
    std::shared_ptr<DTO> Dto;

    // Dto.
    virtual std::shared_ptr<DTO> GetDTO() const { return Dto; }

protected:
    BasicCommand() = default;

    // True when the message has at least one parameter; otherwise logs
    // "message <code> arrived null or with no params". Overrides call this
    // first.
    virtual bool ValidateCommand(const MMessage& message);
    // Builds the whole record, then stores it in Dto and returns it. Throws
    // for values that cannot be read (nothing is stored then).
    virtual std::shared_ptr<DTO> CreateDTO(const MMessage& message) = 0;
    // Raises the concrete class's event with Dto.
    virtual void OnCommandArrivedCorrectly() {}
    // Why the record just built (Dto, not null) cannot be applied, or the empty text:
    // a count, seat or card beyond the table, or a message out of its place
    // in the match. Overrides add theirs to their base's.
    virtual std::string CheckRecord(const MatchMessageGuard& /*guard*/) const { return {}; }
    // The accepted record (Dto, null when the command keeps none for the
    // message) moves the match on (a game or round started or ended),
    // before its event is raised.
    virtual void RecordAccepted(MatchMessageGuard& /*guard*/) const {}

    // Stores record as the last one and returns it.
    std::shared_ptr<DTO> Keep(std::shared_ptr<DTO> record);
};
