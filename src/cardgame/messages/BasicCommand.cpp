/*
 * Drives a socket command through one sequence: Execute validates the message, lets the concrete
 * class build a record into Dto, has that record checked, then updates the shared match guard and
 * raises the event. A failed check puts the earlier record back and ends in the guard's refusal.
 */
#include "cardgame/messages/BasicCommand.h"

#include <utility>

#include "cardgame/messages/MatchMessageGuard.h"
#include "engine/core/WorldScoped.h"
#include "engine/net/PeerText.h"
#include "platform/logging/QuarloLogger.h"

namespace {
// Declared but never defined: the tags are only template arguments that give each event a
// world-scoped slot of its own.
struct LobbyRequestTag;
struct ReconnectRequestTag;
}  // namespace

engine::Event<bool>& BasicCommand::OnBadCommandLobbyRequest() {
    return engine::WorldScoped<engine::Event<bool>, LobbyRequestTag>::GetOrCreate();
}

engine::Event<>& BasicCommand::OnBadCommandReconnectRequest() {
    return engine::WorldScoped<engine::Event<>, ReconnectRequestTag>::GetOrCreate();
}

void BasicCommand::Execute(const MMessage& message) {
    if (!ValidateCommand(message)) {
        QuarloLogger::ErrorFormat("Corrupt command Arrived, check previous logs for more info {0}",
                                  engine::PeerText::ForLog(message.ToString()));
        return;
    }
    // CreateDTO replaces Dto, so the previous record is held here in case the new one is refused.
    std::shared_ptr<DTO> last = Dto;
    CreateDTO(message);
    MatchMessageGuard& guard = MatchMessageGuard::Instance();
    // A command that keeps no record for the message (a part it may lack)
    // has nothing to check.
    if (const std::string refusal = Dto ? CheckRecord(guard) : std::string(); !refusal.empty()) {
        // Put back before Refuse, which can raise the reconnect event: its subscribers must not
        // find the refused record in Dto.
        Dto = std::move(last);
        guard.Refuse(message.Code, refusal, QueueType());
        return;
    }
    RecordAccepted(guard);
    OnCommandArrivedCorrectly();
}

bool BasicCommand::ValidateCommand(const MMessage& message) {
    if (message.Params.empty()) {
        QuarloLogger::Error("message " + engine::PeerText::ForLog(message.Code) +
                            " arrived null or with no params");
        return false;
    }
    return true;
}

std::shared_ptr<DTO> BasicCommand::Keep(std::shared_ptr<DTO> record) {
    Dto = std::move(record);
    return Dto;
}
