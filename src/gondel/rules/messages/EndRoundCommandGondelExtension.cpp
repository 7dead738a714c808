/*
 * Extends the framework's reading of "G4" with one score per seat. CreateDTO reads the base record
 * first, then the seat composites, and joins both in one record, while a RecordRollback guards the
 * previous one. CheckRecord adds limits on the seat values to the framework's own checks.
 */
#include "gondel/rules/messages/EndRoundCommandGondelExtension.h"

#include <vector>

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "gondel/rules/match/RecordRollback.h"
#include "gondel/rules/messages/GondelEndRoundCommandDTO.h"
#include "platform/logging/QuarloLogger.h"

using R = MatchParamReader;

bool EndRoundCommandGondelExtension::ValidateCommand(const MMessage& message) {
    return EndRoundCommand::ValidateCommand(message) && message.Params.size() >= 3;
}

std::shared_ptr<DTO> EndRoundCommandGondelExtension::CreateDTO(const MMessage& message) {
    // Created before the first read, so that an exception from any read below puts the previous
    // Dto back.
    RecordRollback rollback(Dto);
    const EndRoundCommandDTO base = EndRoundCommand::ReadRecord(message);
    const ParamList& p = message.Params;
    const CompositeParam* seats = R::CompositeOrNull(p, 2);
    if (seats == nullptr) {
        QuarloLogger::Debug("playersRoundScoreDataComposite is null");
        // The rollback's destructor runs after the return expression; without this call it would
        // put the old record back over the result of Keep.
        rollback.Dismiss();
        return Keep(nullptr);
    }
    std::vector<GondelRoundScoreData> scores;
    scores.reserve(seats->Params().size());
    // A seat that cannot be read throws out of the loop, so a partial list of scores never reaches
    // a record.
    for (std::size_t k = 0; k < seats->Params().size(); ++k)
        scores.emplace_back(R::ReadComposite(seats->Params(), static_cast<int32_t>(k)));
    auto record = std::make_shared<GondelEndRoundCommandDTO>(base, std::move(scores));
    rollback.Dismiss();
    return Keep(std::move(record));
}

std::string EndRoundCommandGondelExtension::CheckRecord(const MatchMessageGuard& guard) const {
    const auto& record = static_cast<const GondelEndRoundCommandDTO&>(*Dto);
    std::string refusal = MatchMessageGuard::FirstOf(
        EndRoundCommand::CheckRecord(guard),
        MatchMessageGuard::Count(static_cast<int64_t>(record.RoundScoreData.size()), 0,
                                 MatchMessageGuard::MaxSeats, "number of seat scores"));
    // The loop ends at the first refusal, so a later seat cannot overwrite its text, and no seat
    // is checked when the base checks or the seat count already failed.
    for (std::size_t i = 0; i < record.RoundScoreData.size() && refusal.empty(); ++i) {
        const GondelRoundScoreData& seat = record.RoundScoreData[i];
        refusal = MatchMessageGuard::FirstOf(
            MatchMessageGuard::Seat(seat.Position, "scored seat"),
            MatchMessageGuard::Count(seat.NumberOfPhases, 0, MatchMessageGuard::MaxPhases,
                                     "number of phases"),
            MatchMessageGuard::Count(seat.CurrentPhase, 0, MatchMessageGuard::MaxPhases,
                                     "current phase"));
    }
    return refusal;
}
