/*
 * Sorts the answers to a find-game request by status during validation. A usable status goes on to
 * become a record and an event; a bad one is handled at once, through the base class's lobby
 * event, and never reaches CreateDTO.
 */
#include "cardgame/messages/FindGameCommand.h"

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/FindGameCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"
#include "platform/rest/Response.h"
#include "platform/socket/MessageReadExtensions.h"
#include "platform/user/QuarloPlatformUserController.h"

using R = MatchParamReader;

DTOEvent& FindGameCommand::OnCommandArrived() {
    return engine::WorldScoped<DTOEvent, FindGameCommand>::GetOrCreate();
}

bool FindGameCommand::ValidateCommand(const MMessage& message) {
    // Has to come first: it makes sure there is a parameter 0 for the status read.
    if (!BasicCommand::ValidateCommand(message))
        return false;
    const int32_t status = R::ReadInt(message.Params, 0);
    if (status == 0 || status == 5)
        return true;
    // The handler runs inside validation, so its events are raised before Execute logs the message
    // as corrupt. Dto keeps the record of the last valid message.
    HandleBadStatus(message, status);
    return false;
}

std::shared_ptr<DTO> FindGameCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    IllegalStatusData illegalStatus;
    // Parameter 1 may be absent or no composite; illegalStatus is then left default-constructed
    // and the record carries the status alone.
    if (p.size() >= 2 && MessageReadExtensions::IsComp(p, 1)) {
        const ParamList& values = R::ReadComposite(p, 1).Params();
        illegalStatus =
            IllegalStatusData(R::ReadInt(values, 0), R::ReadInt(values, 1), R::ReadInt(values, 2));
    }
    return Keep(std::make_shared<FindGameCommandDTO>(R::ReadInt(p, 0), illegalStatus));
}

void FindGameCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnCommandArrived(), Dto);
}

void FindGameCommand::HandleBadStatus(const MMessage& /*message*/, int32_t status) {
    switch (status) {
        case 1:
        case 2:
        case 3:
        case 6:
            // For status 2, say, subscribers get true, which asks them to remove the popups as
            // well, and the debug text then names the status.
            ActionUtilities::SafeInvoke(OnBadCommandLobbyRequest(), true);
            DebugLogUtils::Log(
                "Bad find Game Command " + std::to_string(status) + ",going back to lobby",
                LoggingLevel::Debug);
            return;
        case 7:
            // The lobby event comes before the maintenance popup is asked for, so whatever
            // subscribers do to leave the match is not done on top of that popup. With no user
            // controller, or nobody subscribed to its event, only a warning is logged.
            ActionUtilities::SafeInvoke(OnBadCommandLobbyRequest(), false);
            // The framework shows no popup itself: the start-up wiring
            // connects the user controller's maintenance event to the popups.
            if (QuarloPlatformUserController* users =
                    QuarloPlatformUserController::PlatformInstance();
                users != nullptr && !users->OnShowMaintenancePopup.Empty())
                users->OnShowMaintenancePopup.Invoke(Response());
            else
                DebugLogUtils::Log("No popups manager for the maintenance popup",
                                   LoggingLevel::Warn);
            return;
        // A status such as 4 or 8 raises no event, yet validation still fails, so Execute logs the
        // message and builds no record.
        default:
            return;
    }
}
