/*
 * Turns a battle-pass award message into a record holding one amount and hands it to the
 * subscribers of a world-scoped event.
 */
#include "cardgame/messages/BattlePassAwardCommand.h"

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/BattlePassAwardCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& BattlePassAwardCommand::OnCommandReceived() {
    return engine::WorldScoped<DTOEvent, BattlePassAwardCommand>::GetOrCreate();
}

std::shared_ptr<DTO> BattlePassAwardCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // The inherited validation asks for just one parameter, so a message with one to three gets
    // this far and has to fail in this read, before Keep replaces Dto.
    return Keep(std::make_shared<BattlePassAwardCommandDTO>(R::ReadInt(p, 3)));
}

void BattlePassAwardCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnCommandReceived(), Dto);
}
