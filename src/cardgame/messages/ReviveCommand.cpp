/*
 * Sorts a revive answer into two outcomes, each with its own per-world event. Status text "0" with
 * enough parameters is valid, and its record is kept and raised on the success event. Once the
 * base check has passed, any other status is dealt with inside validation, which raises the
 * refusal event and then returns false, so validating a message here has side effects.
 */
#include "cardgame/messages/ReviveCommand.h"

#include <string>

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/ReviveCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"
#include "platform/socket/MessageReadExtensions.h"
#include "platform/user/QuarloPlatformUserController.h"

using R = MatchParamReader;

namespace {
constexpr std::size_t kReviveValues = 5;
// Needs no definition: it is only a type argument that keys the refusal event.
struct BadReviveTag;
}  // namespace

DTOEvent& ReviveCommand::ReviveReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, ReviveCommand>::GetOrCreate();
}

engine::Event<int32_t>& ReviveCommand::BadReviveReceivedFromServer() {
    return engine::WorldScoped<engine::Event<int32_t>, BadReviveTag>::GetOrCreate();
}

bool ReviveCommand::ValidateCommand(const MMessage& message) {
    if (!BasicCommand::ValidateCommand(message))
        return false;
    const std::string status = R::TextOr(message.Params, 0, "-1");
    // The comparison is on text, so "00" counts as a refusal. A "0" with four parameters is
    // rejected without raising the refusal event.
    if (status == "0")
        return message.Params.size() >= kReviveValues;
    HandleBadStatus(message, MessageReadExtensions::ToInt(SimpleParam(status)));
    return false;
}

std::shared_ptr<DTO> ReviveCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    return Keep(std::make_shared<ReviveCommandDTO>(R::ReadInt(p, 0), R::ReadInt(p, 1),
                                                   R::ReadInt(p, 2), R::ReadInt(p, 3),
                                                   R::ReadGoods(p, 4)));
}

void ReviveCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(ReviveReceivedFromServer(), Dto);
}

void ReviveCommand::HandleBadStatus(const MMessage& message, int32_t status) {
    const ParamList& p = message.Params;
    // Here [3] is a flag and [4] a plain gem count, unlike the accepted layout: status 1 with [3]
    // = 1 and [4] = 250 sets 250 gems.
    if (status == 1 && p.size() >= kReviveValues) {
        const int32_t gemsGiven = R::ReadInt(p, 3);
        const int32_t gems = R::ReadInt(p, 4);
        if (gemsGiven == 1) {
            if (auto* controller = QuarloPlatformUserController::PlatformInstance()) {
                if (auto* user = controller->PlatformUserModel())
                    user->SetGems(gems);
            }
        }
    }
    // Raised after the gem update, so a handler that reads the balance sees the new one.
    ActionUtilities::SafeInvoke(BadReviveReceivedFromServer(), status);
}
