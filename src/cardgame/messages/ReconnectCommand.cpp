/*
 * Sorts a reconnect answer into a rejoin or a refusal and raises the matching event. A rejoin
 * becomes a record whose game id, users and seats go through the match guard, and the guard learns
 * the game id once the record is accepted. A refusal builds no record and is dealt with during
 * validation.
 */
#include "cardgame/messages/ReconnectCommand.h"

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

namespace {
// Positions 0 to 9, the ones ReadRecord uses.
constexpr std::size_t kReconnectValues = 10;
// Serves just as a key for the second event, so it needs no definition.
struct BadReconnectStatusTag;
}  // namespace

DTOEvent& ReconnectCommand::OnCommandReceived() {
    return engine::WorldScoped<DTOEvent, ReconnectCommand>::GetOrCreate();
}

engine::Event<>& ReconnectCommand::OnBadReconnectStatus() {
    return engine::WorldScoped<engine::Event<>, BadReconnectStatusTag>::GetOrCreate();
}

bool ReconnectCommand::ValidateCommand(const MMessage& message) {
    if (!BasicCommand::ValidateCommand(message))
        return false;
    const int32_t status = R::ReadInt(message.Params, 0);
    const bool complete = message.Params.size() >= kReconnectValues;
    if (status == 0 && complete)
        return true;
    // The two mixed cases, status 0 with too few values and another status with ten or more, are
    // invalid without any handler call.
    if (status != 0 && !complete)
        HandleBadStatus(message, status);
    return false;
}

std::shared_ptr<DTO> ReconnectCommand::CreateDTO(const MMessage& message) {
    return Keep(std::make_shared<ReconnectCommandDTO>(ReadRecord(message)));
}

ReconnectCommandDTO ReconnectCommand::ReadRecord(const MMessage& message) {
    const ParamList& p = message.Params;
    return ReconnectCommandDTO(R::ReadInt(p, 0), R::ReadInt(p, 1),
                               UsersData(R::ReadComposite(p, 2)), R::ReadInt(p, 3),
                               R::ReadInt(p, 4), R::ReadInt(p, 5), R::ReadInt(p, 6),
                               R::ReadInt(p, 7), R::ReadInt(p, 8), R::ReadInt(p, 9));
}

void ReconnectCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnCommandReceived(), Dto);
}

void ReconnectCommand::HandleBadStatus(const MMessage& /*message*/, int32_t status) {
    if (status < 1 || status > 3)
        return;
    // The lobby request goes out first, so listeners of the second event run after the match was
    // asked to end.
    ActionUtilities::SafeInvoke(OnBadCommandLobbyRequest(), true);
    ActionUtilities::SafeInvoke(OnBadReconnectStatus());
}

std::string ReconnectCommand::CheckRecord(const MatchMessageGuard& guard) const {
    // Dereferenced without a null test, so a record must be in place. The static_cast also
    // requires a derived command's record to derive from ReconnectCommandDTO.
    const auto& record = static_cast<const ReconnectCommandDTO&>(*Dto);
    // A refused rejoin carries no match.
    if (record.Status != 0)
        return {};
    return MatchMessageGuard::FirstOf(
        guard.Game(record.GameId), MatchMessageGuard::Users(record.UsersData),
        MatchMessageGuard::Seat(record.Position, "own seat"),
        MatchMessageGuard::Seat(record.DealerPosition, "dealer"),
        MatchMessageGuard::Seat(record.CurrentPlayingPosition, "playing seat"));
}

void ReconnectCommand::RecordAccepted(MatchMessageGuard& guard) const {
    const auto* record = static_cast<const ReconnectCommandDTO*>(Dto.get());
    // A refused record must not reach the guard, as its game id names no rejoined match.
    if (record != nullptr && record->Status == 0)
        guard.Rejoined(record->GameId);
}
