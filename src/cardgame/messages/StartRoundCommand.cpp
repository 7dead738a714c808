/*
 * Reads a round's start into a record, tests it against the guard's state, notifies the guard on
 * acceptance and raises the record on a per-world event.
 */
#include "cardgame/messages/StartRoundCommand.h"

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/StartRoundCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& StartRoundCommand::OnCommandReceived() {
    return engine::WorldScoped<DTOEvent, StartRoundCommand>::GetOrCreate();
}

bool StartRoundCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 3;
}

std::shared_ptr<DTO> StartRoundCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    return Keep(std::make_shared<StartRoundCommandDTO>(R::ReadInt(p, 0), R::ReadInt(p, 1),
                                                       R::ReadInt(p, 2)));
}

void StartRoundCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnCommandReceived(), Dto);
}

std::string StartRoundCommand::CheckRecord(const MatchMessageGuard& guard) const {
    // Dereferences Dto without a test, so a record must have been kept first.
    const auto& record = static_cast<const StartRoundCommandDTO&>(*Dto);
    // All three results are computed before FirstOf is called, so no check may count on an earlier
    // one having passed; their order only decides which result FirstOf is given first.
    return MatchMessageGuard::FirstOf(guard.Game(record.GameId), guard.RoundMayStart(),
                                      MatchMessageGuard::Seat(record.DealerPosition, "dealer"));
}

void StartRoundCommand::RecordAccepted(MatchMessageGuard& guard) const {
    // Needs nothing from Dto, only the fact that the round was accepted.
    guard.RoundStarted();
}
