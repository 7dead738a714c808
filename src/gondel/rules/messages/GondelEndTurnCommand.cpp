/*
 * Reports that a seat's turn has ended: three integers become a record, which listeners receive
 * through an event of this command's own. That event comes from a world-scoped store keyed by the
 * command type, unlike the draw command, which raises the framework's event. The checks and the
 * event both read Dto, so the record has to be kept first.
 */
#include "gondel/rules/messages/GondelEndTurnCommand.h"

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "engine/core/WorldScoped.h"
#include "gondel/rules/match/GondelShortAnswerStatus.h"
#include "gondel/rules/messages/GondelEndTurnCommandDTO.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& GondelEndTurnCommand::GondelEndTurnReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, GondelEndTurnCommand>::GetOrCreate();
}

bool GondelEndTurnCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) &&
           GondelShortAnswerStatus::IsComplete(
               message, 3, [&](int32_t status) { HandleBadStatus(message, status); });
}

std::shared_ptr<DTO> GondelEndTurnCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    return Keep(std::make_shared<GondelEndTurnCommandDTO>(R::ReadInt(p, 0), R::ReadInt(p, 1),
                                                          R::ReadInt(p, 2)));
}

void GondelEndTurnCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(GondelEndTurnReceivedFromServer(), Dto);
}

void GondelEndTurnCommand::HandleBadStatus(const MMessage& /*message*/, int32_t status) {
    GondelShortAnswerStatus::RequestReconnectFor(status);
}

std::string GondelEndTurnCommand::CheckRecord(const MatchMessageGuard& guard) const {
    // The cast is unchecked and needs the Dto kept by this class's CreateDTO; another record type
    // or null here would be undefined behaviour.
    const auto& record = static_cast<const GondelEndTurnCommandDTO&>(*Dto);
    return MatchMessageGuard::FirstOf(guard.Game(record.GameID),
                                      MatchMessageGuard::Seat(record.Position, "seat"));
}
