/*
 * Reads the two leading parameters of a round's end into a record, accepts it if it belongs to the
 * running game, and tells the guard that the round is over before raising the event.
 */
#include "cardgame/messages/EndRoundCommand.h"

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/EndRoundCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& EndRoundCommand::EndRoundReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, EndRoundCommand>::GetOrCreate();
}

bool EndRoundCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 2;
}

std::shared_ptr<DTO> EndRoundCommand::CreateDTO(const MMessage& message) {
    // The record is read completely before Keep stores it, so a failed read leaves Dto unchanged.
    return Keep(std::make_shared<EndRoundCommandDTO>(ReadRecord(message)));
}

EndRoundCommandDTO EndRoundCommand::ReadRecord(const MMessage& message) {
    const ParamList& p = message.Params;
    return EndRoundCommandDTO(R::ReadInt(p, 0), R::ReadInt(p, 1));
}

void EndRoundCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(EndRoundReceivedFromServer(), Dto);
}

std::string EndRoundCommand::CheckRecord(const MatchMessageGuard& guard) const {
    const auto& record = static_cast<const EndRoundCommandDTO&>(*Dto);
    // Only the game id is compared; the state of the round plays no part, and before a game id is
    // known any id passes.
    return guard.Game(record.GameID);
}

void EndRoundCommand::RecordAccepted(MatchMessageGuard& guard) const {
    // Leaves the guard between rounds, the state from which RoundMayStart lets the next round
    // begin unless the game has ended.
    guard.RoundEnded();
}
