/*
 * Lets a pause message through on status 0 and raises its record; any other status is logged and
 * stops there. The status is read twice, once to validate and once for the record.
 */
#include "cardgame/messages/PauseGameTimerCommand.h"

#include <string>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/ResumePauseGameTimerCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& PauseGameTimerCommand::OnPauseGameTimerCommandArrived() {
    return engine::WorldScoped<DTOEvent, PauseGameTimerCommand>::GetOrCreate();
}

bool PauseGameTimerCommand::ValidateCommand(const MMessage& message) {
    if (!BasicCommand::ValidateCommand(message))
        return false;
    // ReadInt turns an empty status into 0, so a blank status counts as success.
    const int32_t status = R::ReadInt(message.Params, 0);
    if (status == 0)
        return true;
    // Runs during validation, so an override must not expect a record of this message in Dto.
    HandleBadStatus(message, status);
    return false;
}

std::shared_ptr<DTO> PauseGameTimerCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // The leading true marks a pause in a record type whose name also covers resuming.
    return Keep(
        std::make_shared<ResumePauseGameTimerCommandDTO>(true, R::ReadInt(p, 0), R::ReadInt(p, 1)));
}

void PauseGameTimerCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnPauseGameTimerCommandArrived(), Dto);
}

void PauseGameTimerCommand::HandleBadStatus(const MMessage& /*message*/, int32_t status) {
    DebugLogUtils::Log(
        "Bad PauseGameTimerCommand Command " + std::to_string(status) + ",not sending event",
        LoggingLevel::Debug);
}
