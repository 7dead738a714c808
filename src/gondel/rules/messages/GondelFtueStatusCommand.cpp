/*
 * Reads whether the booster tutorial is to be shown and tells listeners through a world-scoped
 * event. Unlike the match commands beside it, it has no record check of its own, so a null record
 * can travel from CreateDTO to the event, and listeners have to test for null before reading it.
 */
#include "gondel/rules/messages/GondelFtueStatusCommand.h"

#include "cardgame/messages/MatchParamReader.h"
#include "engine/core/WorldScoped.h"
#include "gondel/rules/messages/GondelFTUEStatusCommandDTO.h"
#include "platform/common/ActionUtilities.h"
#include "platform/logging/QuarloLogger.h"

using R = MatchParamReader;

DTOEvent& GondelFtueStatusCommand::OnGondelFTUEStatusCommandArrived() {
    return engine::WorldScoped<DTOEvent, GondelFtueStatusCommand>::GetOrCreate();
}

bool GondelFtueStatusCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 2;
}

std::shared_ptr<DTO> GondelFtueStatusCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    const CompositeParam* status = R::CompositeOrNull(p, 1);
    // The pointer test comes before the empty test because Params() cannot be called through null.
    if (status == nullptr) {
        QuarloLogger::Debug("playersRoundScoreDataComposite is null");
        return Keep(nullptr);
    }
    if (status->Params().empty()) {
        QuarloLogger::Debug("playersRoundScoreParams is null or empty");
        return Keep(nullptr);
    }
    return Keep(std::make_shared<GondelFTUEStatusCommandDTO>(
        R::ReadText(p, 0), R::ReadText(status->Params(), 0) == "1"));
}

void GondelFtueStatusCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnGondelFTUEStatusCommandArrived(), Dto);
}
