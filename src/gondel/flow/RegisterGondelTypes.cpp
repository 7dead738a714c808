#include "gondel/flow/RegisterGondelTypes.h"

#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

#include "cardgame/GameAssetsProvider.h"
#include "engine/data/Types.h"
#include "gondel/flow/GondelAssetResponseData.h"
#include "gondel/flow/GondelAssetsProvider.h"
#include "gondel/flow/GondelSuitAssetData.h"
#include "gondel/flow/GondelVisualCardData.h"
#include "gondel/rules/GondelSocketCommunicationService.h"
#include "missions/model/ChallengeTypes.h"

namespace {

// Every challenge kind under its name, so that the card art authors its
// challenge lists by name.
template <std::size_t... I>
void RegisterChallengeTypes(engine::Types& types, std::index_sequence<I...>) {
    types.Enum<ChallengeTypes>(
        "ChallengeTypes",
        {{ChallengeTypesName(ALL_CHALLENGE_TYPES[I]).value(), ALL_CHALLENGE_TYPES[I]}...});
}

}  // namespace

void RegisterGondelTypes(engine::Types& types) {
    RegisterChallengeTypes(
        types, std::make_index_sequence<std::tuple_size_v<decltype(ALL_CHALLENGE_TYPES)>>{});

    types.Struct<GondelVisualCardData>("GondelVisualCardData")
        .Field("IconSprite", &GondelVisualCardData::IconSprite)
        .Field("MainSprite", &GondelVisualCardData::MainSprite)
        .Field("CorrespondingChallenges", &GondelVisualCardData::CorrespondingChallenges);
    types.Struct<GondelSuitAssetData>("GondelSuitAssetData")
        .Field("CornerSprite", &GondelSuitAssetData::CornerSprite)
        .Field("MatchingColor", &GondelSuitAssetData::MatchingColor)
        .Field("ValueSpriteMap", &GondelSuitAssetData::ValueSpriteMap)
        .Field("RelatedChallengeTypes", &GondelSuitAssetData::RelatedChallengeTypes);
    types.Struct<GondelAssetResponseData>("GondelAssetResponseData")
        .Field("CornerSprite", &GondelAssetResponseData::CornerSprite)
        .Field("IconSprite", &GondelAssetResponseData::IconSprite)
        .Field("MainSprite", &GondelAssetResponseData::MainSprite)
        .Field("MatchingColor", &GondelAssetResponseData::MatchingColor);
    types.Component<GondelSocketCommunicationService>("GondelSocketCommunicationService");
    GameAssetsProvider::RegisterKind<GondelAssetsProvider>(types)
        .Field("ColorDataMap", &GondelAssetsProvider::ColorDataMap)
        .Field("KeyToOverridingColorDataMap", &GondelAssetsProvider::KeyToOverridingColorDataMap);
}
