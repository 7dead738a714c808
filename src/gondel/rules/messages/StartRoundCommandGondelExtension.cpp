/*
 * Extends the framework's "G2" record with the hand in [3][0] and the top discard card in [4].
 * CreateDTO lets the base build its record, copies it into the Gondel one and keeps that;
 * CheckRecord then tests both sets of cards along with the base's own checks.
 */
#include "gondel/rules/messages/StartRoundCommandGondelExtension.h"

#include <string>

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "gondel/rules/match/RecordRollback.h"
#include "gondel/rules/messages/GondelStartRoundCommandDTO.h"

using R = MatchParamReader;

bool StartRoundCommandGondelExtension::ValidateCommand(const MMessage& message) {
    return StartRoundCommand::ValidateCommand(message) && message.Params.size() >= 5;
}

std::shared_ptr<DTO> StartRoundCommandGondelExtension::CreateDTO(const MMessage& message) {
    // Covers Dto while the base has done its part but [3] and [4] still have to be read; dismissed
    // once the full record exists.
    RecordRollback rollback(Dto);
    const auto base =
        std::static_pointer_cast<StartRoundCommandDTO>(StartRoundCommand::CreateDTO(message));
    const ParamList& p = message.Params;
    const CompositeParam* hand = R::CompositeOrNull(p, 3);
    auto record = std::make_shared<GondelStartRoundCommandDTO>(
        *base, hand != nullptr ? R::ReadText(hand->Params(), 0) : std::string(), R::ReadText(p, 4));
    rollback.Dismiss();
    return Keep(std::move(record));
}

std::string StartRoundCommandGondelExtension::CheckRecord(const MatchMessageGuard& guard) const {
    const auto& record = static_cast<const GondelStartRoundCommandDTO&>(*Dto);
    return MatchMessageGuard::FirstOf(
        StartRoundCommand::CheckRecord(guard), MatchMessageGuard::Cards(record.Hand, "hand"),
        MatchMessageGuard::Cards(record.DiscardPileTopCard, "discard top"));
}
