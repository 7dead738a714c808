/*
 * Reads a game id, a player id and a goods list into a record and raises a world-scoped event with
 * it.
 */
#include "cardgame/messages/InGameInventoryCommand.h"

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/InGameInventoryCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& InGameInventoryCommand::OnCommandReceived() {
    return engine::WorldScoped<DTOEvent, InGameInventoryCommand>::GetOrCreate();
}

bool InGameInventoryCommand::ValidateCommand(const MMessage& message) {
    // Three parameters cover indices 0 to 2; an empty message is logged by the base check before
    // the size is compared.
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 3;
}

std::shared_ptr<DTO> InGameInventoryCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // The arguments are evaluated before the record is made and kept, so goods that cannot be read
    // leave the previous inventory in Dto.
    return Keep(std::make_shared<InGameInventoryCommandDTO>(R::ReadInt(p, 0), R::ReadInt(p, 1),
                                                            R::ReadGoodsJson(p, 2)));
}

void InGameInventoryCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnCommandReceived(), Dto);
}
