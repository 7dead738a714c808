/*
 * Builds the record of a bid answer from three plain numbers and an optional pair, and provides
 * two world-scoped events that nothing here raises.
 */
#include "cardgame/messages/BidCommand.h"

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/BidCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/socket/CompositeParam.h"

using R = MatchParamReader;

namespace {
// The base class has a world-scoped Event<> too; a tag of its own keeps this one a separate
// object.
struct InValidMoveTag {};
}  // namespace

DTOEvent& BidCommand::OnBidCommandReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, BidCommand>::GetOrCreate();
}

engine::Event<>& BidCommand::InValidMove() {
    return engine::WorldScoped<engine::Event<>, InValidMoveTag>::GetOrCreate();
}

std::shared_ptr<DTO> BidCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    BidData bidData;
    // Both values are taken or neither: with no composite, or one of a single entry, bidData stays
    // as default-constructed and the record is still kept.
    if (const CompositeParam* values = R::CompositeOrNull(p, 3);
        values != nullptr && values->Params().size() >= 2) {
        bidData.Bid = R::ReadInt(values->Params(), 0);
        bidData.BlockedBid = R::ReadInt(values->Params(), 1);
    }
    return Keep(std::make_shared<BidCommandDTO>(R::ReadInt(p, 0), R::ReadInt(p, 1),
                                                R::ReadInt(p, 2), bidData));
}
