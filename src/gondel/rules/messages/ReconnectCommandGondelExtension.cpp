/*
 * Rebuilds a running match from the server's reconnect answer. The framework's part of the record
 * is read first, then the game's parameters from [10] on are added, with an early exit that still
 * keeps a partial record when the hand sizes are missing. CheckRecord later measures the kept Dto
 * against the match limits. A guard on Dto covers the reading, and each path that keeps a record
 * has to dismiss it first.
 */
#include "gondel/rules/messages/ReconnectCommandGondelExtension.h"

#include <string>

#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/messages/MatchParamReader.h"
#include "gondel/rules/match/GondelParamReader.h"
#include "gondel/rules/match/RecordRollback.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/MessageReadExtensions.h"

using R = MatchParamReader;

// The game's parameters of "G8", numbers parsed as integers:
//   [10] global time        [11] game state        [12] hand
//   [13] playable cards     [14] discard pile      [15] {client's, opponent's hand size}
//   [16] accumulated draw   [17] playable drawn card
//   [18] booster playable (1)                      [19] number of phases
//   [20] {client's, opponent's phase}              [21] socket JSON: "lDc", "fCd"
//   [22] super-cube card    [23] instant booster flags joined by ","
//   [24] instant booster card played
bool ReconnectCommandGondelExtension::ValidateCommand(const MMessage& message) {
    return ReconnectCommand::ValidateCommand(message) && message.Params.size() >= 25;
}

std::shared_ptr<DTO> ReconnectCommandGondelExtension::CreateDTO(const MMessage& message) {
    RecordRollback rollback(Dto);
    const ParamList& p = message.Params;
    auto record =
        std::make_shared<GondelReconnectCommandDTO>(ReconnectCommand::ReadRecord(message));
    record->GlobalTime = R::ParseInt(p, 10);
    record->GameState = static_cast<GondelGameStateType>(R::ParseInt(p, 11));
    record->Hand = GondelHand(MessageReadExtensions::GetString(p, 12));
    record->PlayableCards = GondelHand(MessageReadExtensions::GetString(p, 13));
    record->DiscardPile = GondelHand(MessageReadExtensions::GetString(p, 14));
    const CompositeParam& sizes = R::ReadComposite(p, 15);
    // Index 1 is read below, so two entries are needed. Leaving here skips everything from [16]
    // on, and those fields stay at defaults such as 0 cards, no phase model and no lucky draw.
    if (sizes.Params().size() < 2) {
        // The server relies on the partial record: the match goes on with
        // what came before the hand sizes.
        QuarloLogger::Error("No hand size received for players on reconnect");
        rollback.Dismiss();
        return Keep(std::move(record));
    }
    record->PlayerHandSize = R::ParseInt(sizes.Params(), 0);
    record->OpponentHandSize = R::ParseInt(sizes.Params(), 1);
    record->AccumulatedDraw = R::ParseInt(p, 16);
    record->PlayableDrawnCard = GondelHand(MessageReadExtensions::GetString(p, 17));
    record->IsBoosterPlayable = R::ParseInt(p, 18) == 1;
    const int32_t phases = R::ParseInt(p, 19);
    if (phases >= 2) {
        record->PhaseDataModel = std::make_shared<PhaseDataModel>(phases);
        // [20] may be absent: with 3 phases and {2, 1} the client is set to phase 2 and the
        // opponent to phase 1, while a missing or shorter composite leaves the model as its
        // constructor made it.
        const CompositeParam* current = R::CompositeOrNull(p, 20);
        if (current != nullptr && current->Params().size() >= 2) {
            record->PhaseDataModel->UpdateClientPhases(R::ParseInt(current->Params(), 0));
            record->PhaseDataModel->UpdateOpponentPhases(R::ParseInt(current->Params(), 1));
        }
    }
    record->SuperCubePlayedCard = R::ReadText(p, 22);
    record->InGameInstantBoosterPlayableFlag = BoosterNames(R::ReadText(p, 23), ',');
    record->InGameInstantBoosterPlayedCard = R::ReadText(p, 24);
    // Mostly a lucky draw's text, read without a document; a freeze state
    // takes the document.
    if (const auto plain = GondelParamReader::ReadPlainMembers(p, 21, {"lDc", "fCd"})) {
        // Index 0 is "lDc", the first name asked for. A member that is not text leaves LuckyDraw
        // null, and FreezeCardsData stays null on this whole path.
        const auto& lucky = plain->Members[0];
        if (lucky.Is == GondelParamReader::PlainMember::Kind::Text)
            record->LuckyDraw = std::make_shared<GondelHand>(lucky.Text);
    } else {
        const engine::Json json = GondelParamReader::ReadSocketJson(p, 21);
        if (const auto lucky = LenientJson::Text(&json, "lDc"))
            record->LuckyDraw = std::make_shared<GondelHand>(*lucky);
        // The null test must come first, since HasContent is given the dereferenced member; an
        // absent or empty "fCd" leaves FreezeCardsData null.
        if (const engine::Json* freeze = LenientJson::Member(&json, "fCd");
            freeze != nullptr && GondelParamReader::HasContent(*freeze))
            record->FreezeCardsData = std::make_shared<GondelFreezeCardsData>(freeze);
    }
    rollback.Dismiss();
    return Keep(std::move(record));
}

std::string ReconnectCommandGondelExtension::CheckRecord(const MatchMessageGuard& guard) const {
    const auto& record = static_cast<const GondelReconnectCommandDTO&>(*Dto);
    // With a nonzero status none of the limits below apply, the framework's check included; the
    // empty text means no complaint.
    if (record.Status != 0)
        return {};
    constexpr int32_t kCards = MatchMessageGuard::MaxCards;
    // All arguments are evaluated before FirstOf runs, so the phase model needs its own null test.
    // An accumulated draw of -1 is within the range, and a partial record meets the count limits
    // with its default zeros.
    return MatchMessageGuard::FirstOf(
        ReconnectCommand::CheckRecord(guard), MatchMessageGuard::Cards(record.Hand, "hand"),
        MatchMessageGuard::Cards(record.PlayableCards, "playable cards"),
        MatchMessageGuard::Cards(record.DiscardPile, "discard pile"),
        MatchMessageGuard::Cards(record.PlayableDrawnCard, "playable drawn card"),
        MatchMessageGuard::Count(record.PlayerHandSize, 0, kCards, "hand size"),
        MatchMessageGuard::Count(record.OpponentHandSize, 0, kCards, "opponent's hand size"),
        MatchMessageGuard::Count(record.AccumulatedDraw, -1, kCards, "accumulated draw"),
        record.PhaseDataModel
            ? MatchMessageGuard::Count(record.PhaseDataModel->NumberOfPhases, 1,
                                       MatchMessageGuard::MaxPhases, "number of phases")
            : std::string());
}
