/*
 * Extends the framework's play-card record with the next seat, the played cards and the booster
 * offers. ValidateCommand stops short answers and routes a bad status to HandleBadStatus; for a
 * full one CreateDTO reads the framework's part first, adds the game's part and keeps the combined
 * record, which CheckRecord then examines. No event is raised here: that stays with
 * PlayCardCommand.
 */
#include "gondel/rules/messages/GondelPlayCardCommand.h"

#include <string>

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "gondel/rules/match/GondelParamReader.h"
#include "gondel/rules/match/GondelShortAnswerStatus.h"
#include "gondel/rules/match/RecordRollback.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "platform/logging/QuarloLogger.h"

using R = MatchParamReader;

bool GondelPlayCardCommand::ValidateCommand(const MMessage& message) {
    // The framework's own check would hand a two-parameter answer to
    // HandleBadStatus as well; the bad status is handled once, here.
    return BasicCommand::ValidateCommand(message) &&
           GondelShortAnswerStatus::IsComplete(
               message, 8, [&](int32_t status) { HandleBadStatus(message, status); });
}

std::shared_ptr<DTO> GondelPlayCardCommand::CreateDTO(const MMessage& message) {
    // Guards Dto while the message is read: if a parse below throws, Dismiss is never reached and
    // the guard is still armed when it is destroyed.
    RecordRollback rollback(Dto);
    const PlayCardCommandDTO base = PlayCardCommand::ReadRecord(message);
    const ParamList& p = message.Params;
    const int32_t next = R::ParseInt(p, 3);
    GondelPlayCardData played(R::ReadComposite(p, 4));
    const bool boosterPlayable = R::ReadInt(p, 6) == 1;
    const std::string boosters = R::ReadText(p, 7);
    // Blank text gives nullopt rather than an empty list, while text such as "a|b" is split at the
    // bar.
    std::optional<BoosterNames> available;
    if (!GondelParamReader::IsBlank(boosters))
        available = BoosterNames(boosters, '|');
    auto record = std::make_shared<GondelPlayCardCommandDTO>(base, next, std::move(played),
                                                             boosterPlayable, std::move(available));
    // Dismiss has to come before the return: the guard is destroyed after Keep has run, so an
    // armed one would undo the record just kept.
    rollback.Dismiss();
    return Keep(std::move(record));
}

void GondelPlayCardCommand::HandleBadStatus(const MMessage& /*message*/, int32_t status) {
    QuarloLogger::ErrorFormat("Play card Invalid Move with status {0}", status);
    GondelShortAnswerStatus::RequestReconnectFor(status);
}

std::string GondelPlayCardCommand::CheckRecord(const MatchMessageGuard& guard) const {
    const auto& record = static_cast<const GondelPlayCardCommandDTO&>(*Dto);
    return MatchMessageGuard::FirstOf(
        guard.Game(record.GameID), MatchMessageGuard::Seat(record.Position, "playing seat"),
        MatchMessageGuard::Seat(record.NextPositionToPlay, "next seat"),
        MatchMessageGuard::Cards(record.PlayedCardData.PlayedCardData, "played cards"),
        MatchMessageGuard::Cards(record.PlayedCardData.PlayableCards, "playable cards"));
}
