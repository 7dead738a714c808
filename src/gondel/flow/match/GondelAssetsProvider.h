#pragma once

#include <any>
#include <string>

#include "cardgame/records/Card.h"
#include "cardgame/services/GameAssetsProvider.h"
#include "gondel/flow/cards/GondelSuitAssetData.h"
#include "platform/common/SerializedDictionary.h"

// The Gondel card-art table, the table's GameAssetsProvider: for a Card
// (colour letter in Type, number or special-card code in Value) the sprites
// that draw it, or the mission challenge kinds it counts towards. Authored
// as the data asset "GondelCardArt" and read through
// GameAssetsProvider::FromDataAsset; never changed after loading.
//
// Nothing is thrown: a card without art answers an empty result, with the
// log lines documented below.
class GondelAssetsProvider : public GameAssetsProvider {
public:
    static constexpr const char* TypeName = "GondelAssetsProvider";

    // Colour key -> the colour's entry.
    SerializedDictionary<std::string, GondelSuitAssetData> ColorDataMap;
    // Card value -> the colour key whose entry holds its art, for values
    // drawn with another entry than their own colour letter's.
    SerializedDictionary<std::string, std::string> KeyToOverridingColorDataMap;

    // The colour entry of a card, pointing into ColorDataMap; false (and
    // null) when the card's type or value is blank, when the table has no
    // colour entry at all (an Error line), or when neither the value's
    // override nor the card's colour letter has an entry. An override whose
    // colour key has no entry logs an Error and falls back to the letter.
    bool GetAsset(const Card& requestData, const GondelSuitAssetData*& colorData) const;

    // A GondelAssetResponseData for a Card context; empty for any other
    // context, a card without an entry, an entry authored as null (an Error
    // line), or a value the entry has no art for (a Debug line with the
    // card's colour letter).
    std::any GetAssets(const std::any& context) override;
    // A std::vector<ChallengeTypes> for a Card context: the colour's kinds,
    // then the value's, duplicates kept (it may be empty); empty for any
    // other context, a card without an entry, or an entry authored as null
    // (an Error line).
    std::any GetAssetByType(const std::any& context) override;
};
