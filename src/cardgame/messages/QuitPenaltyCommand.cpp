/*
 * Reads one 64-bit penalty and raises it as a record, relying on the inherited validation.
 */
#include "cardgame/messages/QuitPenaltyCommand.h"

#include <stdexcept>

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/QuitPenaltyCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& QuitPenaltyCommand::OnCommandArrived() {
    return engine::WorldScoped<DTOEvent, QuitPenaltyCommand>::GetOrCreate();
}

std::shared_ptr<DTO> QuitPenaltyCommand::CreateDTO(const MMessage& message) {
    // A penalty that is not a number is no penalty.
    int64_t penalty = 0;
    // An empty text or a composite also lands in this catch and gives 0. A missing position throws
    // std::out_of_range, which is not caught and still fails the message.
    try {
        penalty = R::ReadLong(message.Params, 0);
    } catch (const std::invalid_argument&) {
        penalty = 0;
    }
    return Keep(std::make_shared<QuitPenaltyCommandDTO>(penalty));
}

void QuitPenaltyCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(OnCommandArrived(), Dto);
}
