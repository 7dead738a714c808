/*
 * Checks and unpacks the server's answer to a booster activation. A complete message becomes a
 * record that is raised through the class-wide event; a short one with a failure status is logged
 * and may ask for a reconnect instead.
 */
#include "cardgame/messages/ActivateBoosterCommand.h"

#include <string>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/ActivateBoosterCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"
#include "platform/socket/MessageReadExtensions.h"
#include "platform/socket/SimpleParam.h"

using R = MatchParamReader;

namespace {
constexpr std::size_t kActivateValues = 6;
}  // namespace

DTOEvent& ActivateBoosterCommand::OnActivateBoosterCommandArrived() {
    return engine::WorldScoped<DTOEvent, ActivateBoosterCommand>::GetOrCreate();
}

bool ActivateBoosterCommand::ValidateCommand(const MMessage& message) {
    if (!BasicCommand::ValidateCommand(message))
        return false;
    if (message.Params.size() >= kActivateValues)
        return true;
    // A missing status counts as -1, which is logged but asks for no reconnect. A short message
    // [12, 2] gives status 2, which does both.
    const int32_t status =
        MessageReadExtensions::ToInt(SimpleParam(R::TextOr(message.Params, 1, "-1")));
    if (status != 0)
        HandleBadStatus(status);
    return false;
}

std::shared_ptr<DTO> ActivateBoosterCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // Reads indexes 0 to 5, which the size check in ValidateCommand guarantees. Either composite
    // may still be null, so handlers must test them.
    return Keep(std::make_shared<ActivateBoosterCommandDTO>(
        R::ParseInt(p, 0), R::ParseInt(p, 1), R::ParseInt(p, 2), R::CompositeOrNull(p, 3),
        R::ReadLong(p, 4), R::CompositeOrNull(p, 5)));
}

void ActivateBoosterCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnActivateBoosterCommandArrived(), Dto);
}

void ActivateBoosterCommand::HandleBadStatus(int32_t status) {
    DebugLogUtils::Log("activate booster invalid move with status " + std::to_string(status),
                       LoggingLevel::Error);
    if (status >= 1 && status <= 3)
        ActionUtilities::SafeInvoke(OnBadCommandReconnectRequest());
}
