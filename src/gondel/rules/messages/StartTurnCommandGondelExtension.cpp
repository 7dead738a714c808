/*
 * Reads a "G3" message into one start-turn record: the framework's part first, then [4] to [10] in
 * order, with the freeze block of [9] parsed by a direct reader or, failing that, through a JSON
 * document. A faulty value ends the reading by an exception, before the new record is kept.
 * CheckRecord then tests the ranges of the kept record and returns the first refusal, or an empty
 * text.
 */
#include "gondel/rules/messages/StartTurnCommandGondelExtension.h"

#include <map>
#include <stdexcept>
#include <string>

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "gondel/rules/match/GondelParamReader.h"
#include "gondel/rules/match/RecordRollback.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "platform/common/LenientJson.h"
#include "platform/socket/MessageReadExtensions.h"

using R = MatchParamReader;

namespace {

// [9]: blank is no freeze state; otherwise a JSON object that must hold the
// block under "fCd".
std::shared_ptr<GondelFreezeCardsData> ReadFreeze(const ParamList& p) {
    const std::string_view text = MessageReadExtensions::GetString(p, 9);
    if (GondelParamReader::IsBlank(text))
        return std::make_shared<GondelFreezeCardsData>();
    // Read without a document where it can be; the document otherwise, and
    // for the refusals.
    if (auto block = GondelFreezeCardsData::ReadSocketJsonBlock(text))
        return block;
    // Reached when the direct reader gave up on the text, and also when it read the text but found
    // no "fCd"; the second case ends in the throw below.
    const engine::Json json = GondelParamReader::ReadSocketJson(p, 9);
    const engine::Json* block = LenientJson::Member(&json, "fCd");
    if (block == nullptr)
        throw std::invalid_argument("Param 9 holds no \"fCd\" freeze block");
    return std::make_shared<GondelFreezeCardsData>(block);
}

}  // namespace

bool StartTurnCommandGondelExtension::ValidateCommand(const MMessage& message) {
    return StartTurnCommand::ValidateCommand(message) && message.Params.size() >= 11;
}

std::shared_ptr<DTO> StartTurnCommandGondelExtension::CreateDTO(const MMessage& message) {
    RecordRollback rollback(Dto);
    const ParamList& p = message.Params;
    // Read in the order of the message, so that the first faulty value is
    // the one reported; the record is made with its freeze block.
    const StartTurnCommandDTO base = StartTurnCommand::ReadRecord(message);
    GondelHand playable(MessageReadExtensions::GetString(p, 4));
    const int32_t remaining = R::ReadInt(p, 5);
    const int32_t draw = R::ReadInt(p, 6);
    // The seat is the position in the composite: {7, 5} gives seat 0 seven cards and seat 1 five.
    // An empty composite or a plain value leaves the map empty.
    std::map<int32_t, int32_t> handSizes;
    if (const CompositeParam* sizes = R::CompositeOrNull(p, 7);
        sizes != nullptr && !MessageReadExtensions::IsEmptyComp(*sizes)) {
        for (std::size_t seat = 0; seat < sizes->Params().size(); ++seat)
            handSizes[static_cast<int32_t>(seat)] =
                R::ParseInt(sizes->Params(), static_cast<int32_t>(seat));
    }
    // Only 1 means playable; any other number reads as false.
    const bool boosterPlayable = R::ReadInt(p, 8) == 1;
    // ReadFreeze is called here, after [8] and before [10], to keep to the message's order.
    auto record = std::make_shared<GondelStartTurnCommandDTO>(base, ReadFreeze(p));
    record->PlayableCards = std::move(playable);
    record->RemainingGlobalTime = remaining;
    record->AccumulatedDraw = draw;
    record->PlayersHandSize = std::move(handSizes);
    record->IsBoosterPlayable = boosterPlayable;
    record->InGameInstantBoosterPlayableFlag = BoosterNames(R::ReadText(p, 10), ',');
    rollback.Dismiss();
    return Keep(std::move(record));
}

std::string StartTurnCommandGondelExtension::CheckRecord(const MatchMessageGuard& guard) const {
    const auto& record = static_cast<const GondelStartTurnCommandDTO&>(*Dto);
    // An accumulated draw of -1 is accepted, while the hand sizes below start at 0.
    std::string refusal = MatchMessageGuard::FirstOf(
        StartTurnCommand::CheckRecord(guard),
        MatchMessageGuard::Cards(record.PlayableCards, "playable cards"),
        MatchMessageGuard::Count(record.AccumulatedDraw, -1, MatchMessageGuard::MaxCards,
                                 "accumulated draw"),
        MatchMessageGuard::Count(static_cast<int64_t>(record.PlayersHandSize.size()), 0,
                                 MatchMessageGuard::MaxSeats, "number of hand sizes"));
    // Runs only while nothing is refused, so a good hand size can't overwrite an earlier refusal.
    for (auto size = record.PlayersHandSize.begin();
         size != record.PlayersHandSize.end() && refusal.empty(); ++size)
        refusal =
            MatchMessageGuard::Count(size->second, 0, MatchMessageGuard::MaxCards, "hand size");
    return refusal;
}
