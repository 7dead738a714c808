/*
 * Reads the end of a game into a record, checks it against the running match and marks the game as
 * ended before the subscribers hear of it. The winners are bounded by the seats of the table, so
 * subscribers get only valid seat indices.
 */
#include "cardgame/messages/EndGameCommand.h"

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/EndGameCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"
#include "platform/socket/MessageReadExtensions.h"

using R = MatchParamReader;

DTOEvent& EndGameCommand::EndGameReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, EndGameCommand>::GetOrCreate();
}

bool EndGameCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 5;
}

std::shared_ptr<DTO> EndGameCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // The totals are optional: unless parameter 4 is a composite, both stay 0 and the record is
    // still built.
    int32_t gamesWon = 0;
    int32_t totalGames = 0;
    if (MessageReadExtensions::IsComp(p, 4)) {
        const ParamList& totals = R::ReadComposite(p, 4).Params();
        gamesWon = R::ReadInt(totals, 0);
        totalGames = R::ReadInt(totals, 1);
    }
    return Keep(std::make_shared<EndGameCommandDTO>(R::ReadInt(p, 0), R::ReadText(p, 1),
                                                    R::ReadComposite(p, 2), R::ReadComposite(p, 3),
                                                    gamesWon, totalGames));
}

void EndGameCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(EndGameReceivedFromServer(), Dto);
}

std::string EndGameCommand::CheckRecord(const MatchMessageGuard& guard) const {
    // The cast relies on CreateDTO keeping an EndGameCommandDTO; an override has to keep that type
    // or one derived from it.
    const auto& record = static_cast<const EndGameCommandDTO&>(*Dto);
    const std::vector<int32_t>& winners = record.GameWinners.WinnersPos();
    // The reasons are all computed, and the first that is not empty wins. Five winners at a table
    // of 4 give "number of winners 5 is outside 0..4".
    std::string refusal = MatchMessageGuard::FirstOf(
        guard.Game(record.GameID), guard.GameRuns(),
        MatchMessageGuard::Count(static_cast<int64_t>(winners.size()), 0,
                                 MatchMessageGuard::MaxSeats, "number of winners"));
    // An overlong list is never walked, as refusal is already set by then. A winner of 4 is
    // refused, since seats run from 0 to 3.
    for (std::size_t i = 0; i < winners.size() && refusal.empty(); ++i)
        refusal = MatchMessageGuard::Seat(winners[i], "winner");
    return refusal;
}

void EndGameCommand::RecordAccepted(MatchMessageGuard& guard) const {
    // From here GameRuns refuses another game end until a game starts or is rejoined.
    guard.GameEnded();
}
