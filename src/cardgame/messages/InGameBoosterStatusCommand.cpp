/*
 * Turns the booster status of one seat into a record and raises a world-scoped event with it.
 * Before that the record must name the running game, a seat at the table and no more boosters than
 * the guard allows.
 */
#include "cardgame/messages/InGameBoosterStatusCommand.h"

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/BoostersInGameStatusCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& InGameBoosterStatusCommand::OnCommandReceived() {
    return engine::WorldScoped<DTOEvent, InGameBoosterStatusCommand>::GetOrCreate();
}

bool InGameBoosterStatusCommand::ValidateCommand(const MMessage& message) {
    // Index 2 is the highest one read, so three parameters are the least that will do.
    return BasicCommand::ValidateCommand(message) && message.Params.size() > 2;
}

std::shared_ptr<DTO> InGameBoosterStatusCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    return Keep(std::make_shared<BoostersInGameStatusCommandDTO>(
        R::ParseInt(p, 0), R::ParseInt(p, 1),
        std::make_shared<InGameBoostersData>(R::CompositeOrNull(p, 2))));
}

void InGameBoosterStatusCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnCommandReceived(), Dto);
}

std::string InGameBoosterStatusCommand::CheckRecord(const MatchMessageGuard& guard) const {
    const auto& record = static_cast<const BoostersInGameStatusCommandDTO&>(*Dto);
    // A record without booster data counts as an empty list and passes the bound.
    const std::size_t boosters =
        record.InGameBoostersData ? record.InGameBoostersData->Boosters.size() : 0;
    // The game is named first, then the seat, then the count: 17 boosters on a valid seat give
    // "number of boosters 17 is outside 0..16". As this command is not on the Game queue, a
    // repeated refusal has no lock to release.
    return MatchMessageGuard::FirstOf(
        guard.Game(record.GameId), MatchMessageGuard::Seat(record.Position, "seat"),
        MatchMessageGuard::Count(static_cast<int64_t>(boosters), 0, MatchMessageGuard::MaxBoosters,
                                 "number of boosters"));
}
