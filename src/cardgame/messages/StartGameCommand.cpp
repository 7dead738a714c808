/*
 * Reads a game's start into a record, has the users in it checked, passes the game id to the guard
 * on acceptance and raises the record on a per-world event.
 */
#include "cardgame/messages/StartGameCommand.h"

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/StartGameCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& StartGameCommand::StartGameReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, StartGameCommand>::GetOrCreate();
}

bool StartGameCommand::ValidateCommand(const MMessage& message) {
    // Indices 0 to 4 are read; extra parameters do not make the message invalid.
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 5;
}

std::shared_ptr<DTO> StartGameCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    return Keep(std::make_shared<StartGameCommandDTO>(
        R::ReadInt(p, 0), UsersData(R::ReadComposite(p, 1)), R::ReadInt(p, 2), R::ReadInt(p, 3),
        R::ReadInt(p, 4)));
}

void StartGameCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(StartGameReceivedFromServer(), Dto);
}

std::string StartGameCommand::CheckRecord(const MatchMessageGuard& /*guard*/) const {
    // Dto must already hold the record. The cast is unchecked, so a subclass that overrides
    // CreateDTO has to keep a StartGameCommandDTO or a type derived from it.
    const auto& record = static_cast<const StartGameCommandDTO&>(*Dto);
    return MatchMessageGuard::Users(record.UsersData);
}

void StartGameCommand::RecordAccepted(MatchMessageGuard& guard) const {
    // Without a record the guard is left untouched.
    if (Dto)
        guard.GameStarted(static_cast<const StartGameCommandDTO&>(*Dto).GameId);
}
