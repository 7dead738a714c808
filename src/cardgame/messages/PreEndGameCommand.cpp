/*
 * Collects the state of a game about to be lost into one record and raises it. Eight parameters
 * are required because position 7 is the last one read.
 */
#include "cardgame/messages/PreEndGameCommand.h"

#include "cardgame/records/MomentumState.h"

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/PreEndGameCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& PreEndGameCommand::PreEndGameFromServer() {
    return engine::WorldScoped<DTOEvent, PreEndGameCommand>::GetOrCreate();
}

bool PreEndGameCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 8;
}

std::shared_ptr<DTO> PreEndGameCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // The six numbers throw on a composite, but the goods at [7] are lenient: a simple value or
    // null there gives an empty list, and the record is still built.
    return Keep(std::make_shared<PreEndGameCommandDTO>(
        R::ReadInt(p, 0), R::ReadInt(p, 1), R::ReadInt(p, 2), R::ReadInt(p, 3), R::ReadInt(p, 4),
        R::ReadInt(p, 5), ParseMomentumState(R::ReadText(p, 6)), R::ReadGoods(p, 7)));
}

void PreEndGameCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(PreEndGameFromServer(), Dto);
}
