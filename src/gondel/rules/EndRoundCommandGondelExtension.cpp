/*
 * Extends the base end-of-round command with scores per seat: validation asks for one more
 * parameter, and CreateDTO copies the base record into a Gondel record together with the scores
 * read from it.
 */
#include "gondel/rules/EndRoundCommandGondelExtension.h"

#include <vector>

#include "cardgame/MatchParamReader.h"
#include "gondel/rules/GondelEndRoundCommandDTO.h"
#include "gondel/rules/RecordRollback.h"
#include "platform/logging/QuarloLogger.h"

using R = MatchParamReader;

bool EndRoundCommandGondelExtension::ValidateCommand(const MMessage& message) {
    // Three parameters guarantee that index 2, read by CreateDTO, exists.
    return EndRoundCommand::ValidateCommand(message) && message.Params.size() >= 3;
}

std::shared_ptr<DTO> EndRoundCommandGondelExtension::CreateDTO(const MMessage& message) {
    // Both returns dismiss this guard, so it is still armed only when an exception leaves the
    // function.
    RecordRollback rollback(Dto);
    const auto base =
        std::static_pointer_cast<EndRoundCommandDTO>(EndRoundCommand::CreateDTO(message));
    const ParamList& p = message.Params;
    const CompositeParam* seats = R::CompositeOrNull(p, 2);
    if (seats == nullptr) {
        QuarloLogger::Debug("playersRoundScoreDataComposite is null");
        rollback.Dismiss();
        return Keep(nullptr);
    }
    std::vector<GondelRoundScoreData> scores;
    // Scores keep the composite's order; an empty composite gives a record without scores.
    for (std::size_t k = 0; k < seats->Params().size(); ++k)
        scores.emplace_back(R::ReadComposite(seats->Params(), static_cast<int32_t>(k)));
    auto record = std::make_shared<GondelEndRoundCommandDTO>(*base, std::move(scores));
    rollback.Dismiss();
    return Keep(std::move(record));
}
