#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/records/Card.h"
#include "cardgame/records/GondelHand.h"
#include "gondel/rules/phases/GondelFreezeCardsData.h"
#include "platform/socket/CompositeParam.h"

// The server's result of a played card ("S1" [4]): [0] the cards played,
// [1] unused, [2] the cards the same seat may play next, [3] socket JSON with
// the special card's result ("cCr"), a lucky draw ("lDc") and the freeze
// state ("fCd"). An empty composite leaves every field empty; a non-empty
// one needs its four entries and JSON in [3], else the constructor throws as
// MatchParamReader does.
struct GondelPlayCardData {
    GondelPlayCardData() = default;
    explicit GondelPlayCardData(const CompositeParam& param);

    // "cCr" as text: a plain value's own text, an object or array as JSON.
    std::optional<std::string> AdditionalData;
    // The cards offered by a lucky draw; null without one.
    std::shared_ptr<GondelHand> LuckyDraw;
    GondelHand PlayableCards;
    // The cards this move played, in order.
    std::vector<Card> PlayedCardData;
    // The freeze state after the move; null without one.
    std::shared_ptr<GondelFreezeCardsData> FreezeCardsData;

    // The last played card, or null when none was played; valid while this
    // record lives.
    const Card* GetLastCardPlayed() const;
    // "Card Data -<card>" per played card, then the playable cards' text.
    std::string ToString() const;

private:
    // The members of the result JSON from its document.
    void ReadResult(const engine::Json& json);
};
