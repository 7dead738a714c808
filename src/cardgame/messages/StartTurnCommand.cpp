/*
 * Reads a turn's start into a record, checks its game id and seat, notifies the guard on
 * acceptance and raises the record on a per-world event.
 */
#include "cardgame/messages/StartTurnCommand.h"

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& StartTurnCommand::StartTurnReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, StartTurnCommand>::GetOrCreate();
}

bool StartTurnCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 4;
}

std::shared_ptr<DTO> StartTurnCommand::CreateDTO(const MMessage& message) {
    return Keep(std::make_shared<StartTurnCommandDTO>(ReadRecord(message)));
}

// Returns the fields by value and leaves Dto alone; keeping the finished record is left to
// CreateDTO.
StartTurnCommandDTO StartTurnCommand::ReadRecord(const MMessage& message) {
    const ParamList& p = message.Params;
    // The start time needs the 64-bit read: a value such as 1700000000000 milliseconds is far
    // above the 32-bit limit of 2147483647.
    return StartTurnCommandDTO(R::ReadInt(p, 0), R::ReadInt(p, 1), R::ReadInt(p, 2),
                               R::ReadLong(p, 3));
}

void StartTurnCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(StartTurnReceivedFromServer(), Dto);
}

std::string StartTurnCommand::CheckRecord(const MatchMessageGuard& guard) const {
    // The unchecked cast requires a game's own record to derive from StartTurnCommandDTO, not
    // merely to contain one.
    const auto& record = static_cast<const StartTurnCommandDTO&>(*Dto);
    return MatchMessageGuard::FirstOf(
        guard.Game(record.GameID),
        MatchMessageGuard::Seat(record.CurrentPlayingPosition, "playing seat"));
}

void StartTurnCommand::RecordAccepted(MatchMessageGuard& guard) const {
    guard.TurnStarted();
}
