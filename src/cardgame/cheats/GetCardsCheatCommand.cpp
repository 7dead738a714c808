/*
 * Turns the server's answer into a record with the updated hand and raises it on a world-scoped
 * event.
 */
#include "cardgame/cheats/GetCardsCheatCommand.h"

#ifdef GONDEL_DEV_TOOLS

#include "cardgame/cheats/GetCardsCheatCommandDTO.h"
#include "cardgame/messages/MatchParamReader.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& GetCardsCheatCommand::GetCardsCheatReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, GetCardsCheatCommand>::GetOrCreate();
}

bool GetCardsCheatCommand::ValidateCommand(const MMessage& message) {
    // Three are needed because CreateDTO reads up to index 2.
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 3;
}

std::shared_ptr<DTO> GetCardsCheatCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // The record's constructor takes the hand before the status, so parameter 2 is passed ahead of
    // parameter 1; the order here is not the message's.
    return Keep(std::make_shared<GetCardsCheatCommandDTO>(R::ReadInt(p, 0), R::ReadText(p, 2),
                                                          R::ReadInt(p, 1)));
}

void GetCardsCheatCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(GetCardsCheatReceivedFromServer(), Dto);
}

#endif  // GONDEL_DEV_TOOLS
