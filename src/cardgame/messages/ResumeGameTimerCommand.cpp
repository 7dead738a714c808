/*
 * Turns a resume message into a record and raises that record on a per-world event; the size check
 * covers every parameter the record reads.
 */
#include "cardgame/messages/ResumeGameTimerCommand.h"

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/ResumePauseGameTimerCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& ResumeGameTimerCommand::OnResumeGameTimerCommandArrived() {
    return engine::WorldScoped<DTOEvent, ResumeGameTimerCommand>::GetOrCreate();
}

bool ResumeGameTimerCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 2;
}

std::shared_ptr<DTO> ResumeGameTimerCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // The leading false is fixed here and not read from the message, so parameter 0 lands in the
    // record's second argument. Index 1 is the highest one read, which matches the minimum of two.
    return Keep(std::make_shared<ResumePauseGameTimerCommandDTO>(false, R::ReadInt(p, 0),
                                                                 R::ReadInt(p, 1)));
}

void ResumeGameTimerCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnResumeGameTimerCommandArrived(), Dto);
}
