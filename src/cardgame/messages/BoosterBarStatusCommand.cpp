/*
 * Reads a booster-bar status by position into one shared data object, wraps it in a record and
 * passes that to the subscribers of a world-scoped event.
 */
#include "cardgame/messages/BoosterBarStatusCommand.h"

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/BoosterBarStatusCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& BoosterBarStatusCommand::OnBoosterBarStatusArrived() {
    return engine::WorldScoped<DTOEvent, BoosterBarStatusCommand>::GetOrCreate();
}

bool BoosterBarStatusCommand::ValidateCommand(const MMessage& message) {
    // The highest index read below is 11, hence more than 11 parameters. The base check runs first
    // and logs an empty message.
    return BasicCommand::ValidateCommand(message) && message.Params.size() > 11;
}

std::shared_ptr<DTO> BoosterBarStatusCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // The bar is complete before a record exists, so a read that throws leaves the previous Dto in
    // place.
    auto bar = std::make_shared<BoosterBarData>(
        R::ParseInt(p, 0), R::ParseInt(p, 1), R::ParseInt(p, 2), R::ParseInt(p, 3),
        R::ParseInt(p, 4), R::ParseInt(p, 5), R::ReadText(p, 6), R::ParseInt(p, 7),
        R::ReadLong(p, 8), static_cast<BoosterActivationType>(R::ParseInt(p, 9)),
        R::ReadLong(p, 10), R::ReadGoods(p, 11));
    return Keep(std::make_shared<BoosterBarStatusCommandDTO>(std::move(bar)));
}

void BoosterBarStatusCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnBoosterBarStatusArrived(), Dto);
}
