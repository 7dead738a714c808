#pragma once

namespace engine {
class Types;
}

// Registers the Gondel game's types for data files under their class names:
//   data assets GondelAssetsProvider, the card-art table ("ColorDataMap":
//               colour key -> GondelSuitAssetData, "KeyToOverridingColorDataMap":
//               card value -> colour key; both {"keys": [...], "values": [...]}),
//               read as the table's GameAssetsProvider kind;
//   structs     GondelSuitAssetData ("CornerSprite", "MatchingColor",
//               "ValueSpriteMap": value -> GondelVisualCardData,
//               "RelatedChallengeTypes"), GondelVisualCardData ("IconSprite",
//               "MainSprite", "CorrespondingChallenges"),
//               GondelAssetResponseData; sprites as {"asset": key};
//   enums       ChallengeTypes, by its kinds' names ("PlayXRedCards").
// Call after the engine's and the match framework's types; calling it again
// is harmless.
void RegisterGondelTypes(engine::Types& types);
