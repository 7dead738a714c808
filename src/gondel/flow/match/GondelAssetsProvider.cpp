/*
 * Answers two questions about a card from one authored table: which sprites draw it and which
 * challenge kinds it counts towards. Both lookups unwrap the context, let GetAsset find the colour
 * entry, and then search that entry by the card's value. Failure is an empty std::any, so callers
 * have to test what they get before using it.
 */
#include "gondel/flow/match/GondelAssetsProvider.h"

#include <vector>

#include "gondel/flow/match/GondelAssetResponseData.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

bool GondelAssetsProvider::GetAsset(const Card& requestData,
                                    const GondelSuitAssetData*& colorData) const {
    // Cleared first, so each false return leaves null whatever the caller passed in.
    colorData = nullptr;
    if (GeneralUtilities::IsEmptyOrWhiteSpace(requestData.Type) ||
        GeneralUtilities::IsEmptyOrWhiteSpace(requestData.Value))
        return false;
    // The lists are authored in a document, so a table without any colour
    // entry is the one whose configuration is missing.
    if (ColorDataMap.empty()) {
        QuarloLogger::Error(
            "GondelAssetsProvider: ColorDataMap is null - asset configuration is missing or not "
            "properly initialized");
        return false;
    }
    // The override wins over the card's own letter. Say value "V" maps to key "K" and the card's
    // type is "T": the entry under "K" is used, and "T" is tried only when "K" has none.
    if (auto key = KeyToOverridingColorDataMap.find(requestData.Value);
        key != KeyToOverridingColorDataMap.end()) {
        if (auto entry = ColorDataMap.find(key->second); entry != ColorDataMap.end()) {
            colorData = &entry->second;
            return true;
        }
        QuarloLogger::Error("GondelAssetsProvider: Override key '" + requestData.Value +
                            "' maps to color key '" + key->second +
                            "' which was not found in ColorDataMap");
    }
    auto entry = ColorDataMap.find(requestData.Type);
    if (entry == ColorDataMap.end())
        return false;
    colorData = &entry->second;
    return true;
}

std::any GondelAssetsProvider::GetAssets(const std::any& context) {
    // The pointer form of any_cast yields null for another type instead of throwing.
    const Card* card = std::any_cast<Card>(&context);
    const GondelSuitAssetData* colorData = nullptr;
    if (card == nullptr || !GetAsset(*card, colorData))
        return {};
    if (colorData->IsEmpty()) {
        QuarloLogger::ErrorFormat("colorData is missing for card: {0}!", card->ToString());
        return {};
    }
    // Searched by the card's own value even when an override chose the entry, so the overriding
    // entry must list its art under that value.
    auto value = colorData->ValueSpriteMap.find(card->Value);
    if (value == colorData->ValueSpriteMap.end()) {
        QuarloLogger::Debug(card->Type);
        return {};
    }
    return GondelAssetResponseData(value->second.MainSprite, value->second.IconSprite,
                                   colorData->CornerSprite, colorData->MatchingColor);
}

std::any GondelAssetsProvider::GetAssetByType(const std::any& context) {
    const Card* card = std::any_cast<Card>(&context);
    const GondelSuitAssetData* colorData = nullptr;
    if (card == nullptr || !GetAsset(*card, colorData))
        return {};
    if (colorData->IsEmpty()) {
        QuarloLogger::Error("colorData is missing!");
        return {};
    }
    // A copy, because the value's kinds are appended and the table must stay unchanged. Colour
    // kinds [a] and value kinds [a, b] give [a, a, b]. A value without an entry is no failure
    // here, unlike in GetAssets: the colour's kinds are still returned.
    std::vector<ChallengeTypes> challenges = colorData->RelatedChallengeTypes;
    if (auto value = colorData->ValueSpriteMap.find(card->Value);
        value != colorData->ValueSpriteMap.end())
        challenges.insert(challenges.end(), value->second.CorrespondingChallenges.begin(),
                          value->second.CorrespondingChallenges.end());
    return challenges;
}
