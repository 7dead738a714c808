/*
 * Turns a server draw answer into a GondelDrawCardCommandDTO and passes it on through an event
 * shared with the framework. ValidateCommand filters by length, CreateDTO reads the parameters by
 * position and keeps the record, and CheckRecord and OnCommandArrivedCorrectly then work from the
 * kept Dto, so both need CreateDTO to have run.
 */
#include "gondel/rules/messages/GondelDrawCardCommand.h"

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/DrawCardCommandEvents.h"
#include "gondel/rules/match/GondelShortAnswerStatus.h"
#include "gondel/rules/messages/GondelDrawCardCommandDTO.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& GondelDrawCardCommand::DrawCardReceivedFromServer() {
    return DrawCardCommandEvents::DrawCardReceivedFromServer();
}

bool GondelDrawCardCommand::ValidateCommand(const MMessage& message) {
    // The base check runs first and && stops there on failure, so HandleBadStatus is reached only
    // for a message that passed it.
    return BasicCommand::ValidateCommand(message) &&
           GondelShortAnswerStatus::IsComplete(
               message, 4, [&](int32_t status) { HandleBadStatus(message, status); });
}

std::shared_ptr<DTO> GondelDrawCardCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    return Keep(std::make_shared<GondelDrawCardCommandDTO>(
        R::ReadInt(p, 0), R::ReadInt(p, 1), R::ReadInt(p, 2),
        GondelDrawCardData(R::ReadComposite(p, 3))));
}

void GondelDrawCardCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(DrawCardReceivedFromServer(), Dto);
}

void GondelDrawCardCommand::HandleBadStatus(const MMessage& /*message*/, int32_t status) {
    GondelShortAnswerStatus::RequestReconnectFor(status);
}

std::string GondelDrawCardCommand::CheckRecord(const MatchMessageGuard& guard) const {
    // The count must lie from 1 to MaxCards, so an answer reporting 0 drawn cards is out of range
    // even with an empty hand.
    const auto& record = static_cast<const GondelDrawCardCommandDTO&>(*Dto);
    // Each drawn card is animated one by one: the count is bounded by the
    // deck, not only the cards listed.
    return MatchMessageGuard::FirstOf(
        guard.Game(record.GameID), MatchMessageGuard::Seat(record.Position, "drawing seat"),
        MatchMessageGuard::Count(record.DrawCardData.NumberOfCardsDrawn, 1,
                                 MatchMessageGuard::MaxCards, "number of cards drawn"),
        MatchMessageGuard::Cards(record.DrawCardData.Hand, "drawn cards"));
}
