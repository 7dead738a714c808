/*
 * Builds the record of an in-game booster answer and raises it. The ids and balances are strict,
 * so an empty text fails the message, whereas the two composites are optional in content and
 * become null when a simple value stands there.
 */
#include "cardgame/messages/PlayBoosterInGameCommand.h"

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/PlayInGameBoosterCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& PlayBoosterInGameCommand::OnPlayBoosterInGameCommandArrived() {
    return engine::WorldScoped<DTOEvent, PlayBoosterInGameCommand>::GetOrCreate();
}

bool PlayBoosterInGameCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) && message.Params.size() > 6;
}

std::shared_ptr<DTO> PlayBoosterInGameCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // The message sends inventory before gems but the record takes gems first. Both are 64-bit, so
    // the compiler would not notice a swap: [4] "3" and [5] "120" must arrive as gems 120,
    // inventory 3.
    const int64_t inventory = R::ReadLong(p, 4);
    const int64_t gems = R::ReadLong(p, 5);
    return Keep(std::make_shared<PlayInGameBoosterCommandDTO>(
        R::ParseInt(p, 0), R::ParseInt(p, 1), R::ParseInt(p, 2), R::CompositeOrNull(p, 3), gems,
        inventory, R::CompositeOrNull(p, 6)));
}

void PlayBoosterInGameCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnPlayBoosterInGameCommandArrived(), Dto);
}
