#include "gondel/rules/cards/GondelPlayCardData.h"

#include "cardgame/messages/MatchParamReader.h"
#include "gondel/rules/match/GondelParamReader.h"
#include "platform/socket/MessageReadExtensions.h"

using R = MatchParamReader;

GondelPlayCardData::GondelPlayCardData(const CompositeParam& param) {
    const ParamList& p = param.Params();
    if (MessageReadExtensions::IsEmptyComp(p))
        return;
    PlayedCardData = GondelHand(R::ReadText(p, 0)).Cards;
    PlayableCards = GondelHand(R::ReadText(p, 2));
    const engine::Json json = GondelParamReader::ReadSocketJson(p, 3);
    if (!json.is_object())
        return;
    for (const auto& [key, value] : json.items()) {
        if (key == "cCr") {
            if (value.is_null())
                AdditionalData.reset();
            else
                AdditionalData = value.is_string() ? value.get<std::string>() : value.dump();
        } else if (key == "lDc") {
            LuckyDraw = std::make_shared<GondelHand>(value.is_string() ? value.get<std::string>()
                                                                       : std::string());
        } else if (key == "fCd" && GondelParamReader::HasContent(value)) {
            FreezeCardsData = std::make_shared<GondelFreezeCardsData>(&value);
        }
    }
}

const Card* GondelPlayCardData::GetLastCardPlayed() const {
    return PlayedCardData.empty() ? nullptr : &PlayedCardData.back();
}

std::string GondelPlayCardData::ToString() const {
    std::string text;
    for (const Card& card : PlayedCardData)
        text += "Card Data -" + card.ToString();
    return text + PlayableCards.ToString();
}
