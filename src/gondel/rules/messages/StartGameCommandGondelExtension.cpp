/*
 * Turns a "G1" message into one record in two layers: the framework's command reads its own
 * parameters first, then [5] and [6] are read and joined to a copy of that record. CheckRecord
 * casts the record that CreateDTO kept, so CreateDTO has to have run before it.
 */
#include "gondel/rules/messages/StartGameCommandGondelExtension.h"

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "gondel/rules/match/RecordRollback.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"

using R = MatchParamReader;

bool StartGameCommandGondelExtension::ValidateCommand(const MMessage& message) {
    return StartGameCommand::ValidateCommand(message) && message.Params.size() >= 7;
}

std::shared_ptr<DTO> StartGameCommandGondelExtension::CreateDTO(const MMessage& message) {
    RecordRollback rollback(Dto);
    const auto base =
        std::static_pointer_cast<StartGameCommandDTO>(StartGameCommand::CreateDTO(message));
    const ParamList& p = message.Params;
    auto record =
        std::make_shared<GondelStartGameCommandDTO>(*base, R::ReadInt(p, 5), R::ReadInt(p, 6));
    rollback.Dismiss();
    return Keep(std::move(record));
}

std::string StartGameCommandGondelExtension::CheckRecord(const MatchMessageGuard& guard) const {
    const auto& record = static_cast<const GondelStartGameCommandDTO&>(*Dto);
    // A game without a phase model passes this part; with one, the number of phases must lie in 1
    // to MaxPhases.
    return MatchMessageGuard::FirstOf(
        StartGameCommand::CheckRecord(guard),
        record.PhaseDataModel
            ? MatchMessageGuard::Count(record.PhaseDataModel->NumberOfPhases, 1,
                                       MatchMessageGuard::MaxPhases, "number of phases")
            : std::string());
}
