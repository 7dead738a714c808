/*
 * Reads the server's result of a played card into plain fields once, in the constructor; the other
 * methods only answer from those fields. The result entry takes one of two routes: its members
 * read directly as text, or ReadResult on the parsed document when that is not possible. Both
 * routes fill the same fields, so a member added to one needs its counterpart in the other.
 */
#include "gondel/rules/cards/GondelPlayCardData.h"

#include "cardgame/messages/MatchParamReader.h"
#include "gondel/rules/match/GondelParamReader.h"
#include "platform/socket/MessageReadExtensions.h"

using R = MatchParamReader;

GondelPlayCardData::GondelPlayCardData(const CompositeParam& param) {
    const ParamList& p = param.Params();
    if (MessageReadExtensions::IsEmptyComp(p))
        return;
    PlayedCardData = GondelHand(MessageReadExtensions::GetString(p, 0)).Cards;
    PlayableCards = GondelHand(MessageReadExtensions::GetString(p, 2));
    // The result is mostly a few texts, read without a document; a freeze
    // state or a structured result takes the document.
    const auto plain = GondelParamReader::ReadPlainMembers(p, 3, {"cCr", "lDc", "fCd"});
    if (!plain) {
        ReadResult(GondelParamReader::ReadSocketJson(p, 3));
        return;
    }
    using Kind = GondelParamReader::PlainMember::Kind;
    // Members come back in the order the names were passed: 0 is "cCr", 1 is "lDc".
    // FreezeCardsData stays null on this route.
    const auto& result = plain->Members[0];
    const auto& lucky = plain->Members[1];
    if (result.Is == Kind::Text)
        AdditionalData = result.Text;
    if (lucky.Is != Kind::Absent)
        LuckyDraw = std::make_shared<GondelHand>(lucky.Text);
}

void GondelPlayCardData::ReadResult(const engine::Json& json) {
    if (!json.is_object())
        return;
    for (const auto& [key, value] : json.items()) {
        // Text is taken without quotes, which dump() would add; a number 7 becomes "7".
        if (key == "cCr") {
            if (value.is_null())
                AdditionalData.reset();
            else
                AdditionalData = value.is_string() ? value.get<std::string>() : value.dump();
        } else if (key == "lDc") {
            // The pointer is set even when the value is not text, so a reader has to test the hand
            // for cards as well as the pointer for null.
            LuckyDraw = std::make_shared<GondelHand>(value.is_string() ? value.get<std::string>()
                                                                       : std::string());
        } else if (key == "fCd" && GondelParamReader::HasContent(value)) {
            FreezeCardsData = std::make_shared<GondelFreezeCardsData>(&value);
        }
    }
}

// The pointer leads into PlayedCardData, so changing that vector invalidates it.
const Card* GondelPlayCardData::GetLastCardPlayed() const {
    return PlayedCardData.empty() ? nullptr : &PlayedCardData.back();
}

std::string GondelPlayCardData::ToString() const {
    std::string text;
    for (const Card& card : PlayedCardData)
        text += "Card Data -" + card.ToString();
    return text + PlayableCards.ToString();
}
