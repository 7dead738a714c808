/*
 * Turns an "H5" message into a battle-pass record and raises the framework's event with it.
 * ValidateCommand secures the ten parameters that CreateDTO then reads by position.
 */
#include "gondel/rules/messages/BattlePassEndGameCommand.h"

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/BattlePassEndGameCommandEvents.h"
#include "gondel/rules/messages/BattlePassEndGameCommandDTO.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& BattlePassEndGameCommand::OnCommandReceived() {
    return BattlePassEndGameCommandEvents::OnCommandReceived();
}

bool BattlePassEndGameCommand::ValidateCommand(const MMessage& message) {
    return message.Params.size() >= 10 && BasicCommand::ValidateCommand(message);
}

std::shared_ptr<DTO> BattlePassEndGameCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // The arguments follow the constructor's order, not that of the fields, which differs. Many
    // neighbours are int32_t, so a swapped pair would still compile.
    return Keep(std::make_shared<BattlePassEndGameCommandDTO>(
        R::ReadLongOrZero(p, 0), R::ReadText(p, 1), R::ReadInt(p, 2), R::ReadInt(p, 3),
        R::ReadInt(p, 4), R::ReadInt(p, 5), R::ReadInt(p, 6), R::ReadText(p, 7), R::ReadInt(p, 8),
        R::ReadInt(p, 9)));
}

void BattlePassEndGameCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnCommandReceived(), Dto);
}
