/*
 * Announces that a seat has completed its phase and what the next phase brings. Five parameters
 * are read into one record, kept in Dto, checked against the match limits and handed to listeners
 * of this command's world-scoped event. A message with fewer than five is refused with no status
 * handling, since this message carries no status.
 */
#include "gondel/rules/messages/GondelStartPhaseCommand.h"

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "engine/core/WorldScoped.h"
#include "gondel/rules/messages/GondelStartPhaseCommandDTO.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& GondelStartPhaseCommand::StartPhaseReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, GondelStartPhaseCommand>::GetOrCreate();
}

bool GondelStartPhaseCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 5;
}

std::shared_ptr<DTO> GondelStartPhaseCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // The order here follows the message, not the record's fields: the phase number comes before
    // the seat, and both are int32_t, so a swap would compile unnoticed.
    return Keep(std::make_shared<GondelStartPhaseCommandDTO>(
        R::ReadInt(p, 0), R::ReadInt(p, 1), R::ReadInt(p, 2), NewPhaseData(R::ReadComposite(p, 3)),
        R::ReadInt(p, 4)));
}

void GondelStartPhaseCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(StartPhaseReceivedFromServer(), Dto);
}

std::string GondelStartPhaseCommand::CheckRecord(const MatchMessageGuard& guard) const {
    const auto& record = static_cast<const GondelStartPhaseCommandDTO&>(*Dto);
    // The phase number starts at 1, while 0 cards is an accepted count.
    return MatchMessageGuard::FirstOf(
        guard.Game(record.GameID), MatchMessageGuard::Seat(record.Position, "seat"),
        MatchMessageGuard::Seat(record.NextPlayingPosition, "next seat"),
        MatchMessageGuard::Count(record.PhaseNumber, 1, MatchMessageGuard::MaxPhases, "phase"),
        MatchMessageGuard::Count(record.NewPhaseData.NumberOfCards, 0, MatchMessageGuard::MaxCards,
                                 "number of cards"),
        MatchMessageGuard::Cards(record.NewPhaseData.NewHand, "new hand"),
        MatchMessageGuard::Cards(record.NewPhaseData.PlayableCards, "playable cards"));
}
