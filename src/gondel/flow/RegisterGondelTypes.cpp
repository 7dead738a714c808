/*
 * Binds the string keys of data files to C++ types and members through the engine's type registry.
 * RegisterGondelTypes is the entry: it registers the challenge enum, the card-art structs and the
 * assets provider, then hands the same registry to RegisterTableTypes, which covers the table's
 * components and throw records and calls RegisterEffectTypes for the animations. A key is tied to
 * its member only by the line that lists both, so renaming a member leaves the key alone, while
 * changing a key cuts off the data written under it.
 */
#include "gondel/flow/RegisterGondelTypes.h"

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

#include "cardgame/GameAssetsProvider.h"
#include "cardgame/RegisterCardgameTypes.h"
#include "engine/assets/DataKinds.h"
#include "engine/data/Types.h"
#include "gondel/flow/GondelAssetResponseData.h"
#include "gondel/flow/GondelAssetsProvider.h"
#include "gondel/flow/GondelCardDeck.h"
#include "gondel/flow/GondelSuitAssetData.h"
#include "gondel/flow/GondelThrowCardAnimationData.h"
#include "gondel/flow/GondelThrowCardAnimationDataWithParams.h"
#include "gondel/flow/GondelVisualCardData.h"
#include "gondel/presentation/animations/DiscardAllSpecialCardMVPAnimation.h"
#include "gondel/presentation/animations/DrawAnimationController.h"
#include "gondel/presentation/table/AnimationReadyMaterial.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/presentation/table/GondelCardView.h"
#include "gondel/presentation/table/GondelFreezeCardView.h"
#include "gondel/presentation/table/TapReleaseEffect.h"
#include "gondel/presentation/table/TriggerAnimationSoundView.h"
#include "gondel/rules/GondelSocketCommunicationService.h"
#include "gondel/rules/GondelSupportTextService.h"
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

// The tuning fields of a throw record, for each record kind.
template <typename T>
void ThrowRecordFields(engine::TypeBuilder<T> type) {
    using D = GondelThrowCardAnimationData;
    // The member pointers come from the base record, not from T, so one list serves both record
    // kinds. A field added here can be authored in each of them; one that belongs to a single kind
    // must be registered by the caller, as Params is.
    type.Field("cardSpeed", &D::cardSpeed)
        .Field("cardAnimCurveOnTable", &D::cardAnimCurveOnTable)
        .Field("cardScaleCurve", &D::cardScaleCurve)
        .Field("cardRotationCurve", &D::cardRotationCurve)
        .Field("cardRotationOnTableMaxOffset", &D::cardRotationOnTableMaxOffset)
        .Field("cardShadowMoveCurve", &D::cardShadowMoveCurve)
        .Field("vector3DoLocalMove", &D::vector3DoLocalMove)
        .Field("cardShadowScale", &D::cardShadowScale)
        .Field("cardChildRotationCurve", &D::cardChildRotationCurve)
        .Field("vector3DoLocalRotate", &D::vector3DoLocalRotate)
        .Field("cardRotationMode", &D::cardRotationMode)
        .Field("vfxAnimationName", &D::vfxAnimationName);
}

// The draw animations and the small card effects, with the methods that
// animation events call.
void RegisterEffectTypes(engine::Types& types) {
    using D = DrawAnimationController;
    // The suffixes keep the variants of a draw apart: cardSpeedPresentation, cardSpeedToHand,
    // cardSpeedOpponent and cardSpeedIdle are four separate keys, so tuning one leaves the others
    // as they are.
    types.Component<D>("DrawAnimationController")
        .Field("cardSpeedPresentation", &D::cardSpeedPresentation)
        .Field("cardSizeMultiplierPresentation", &D::cardSizeMultiplierPresentation)
        .Field("delayCoefficientBeforeRotate", &D::delayCoefficientBeforeRotate)
        .Field("cardSpeedToHand", &D::cardSpeedToHand)
        .Field("cardSizeMultiplierToHand", &D::cardSizeMultiplierToHand)
        .Field("overlapTime", &D::overlapTime)
        .Field("cardSpeedOpponent", &D::cardSpeedOpponent)
        .Field("cardSizeMultiplierOpponent", &D::cardSizeMultiplierOpponent)
        .Field("overlapTimeOpponent", &D::overlapTimeOpponent)
        .Field("cardShadowScale", &D::cardShadowScale)
        .Field("shadowOffsetOpponent", &D::shadowOffsetOpponent)
        .Field("cardSpeedIdle", &D::cardSpeedIdle)
        .Field("cardMoveCurveXPresentation", &D::cardMoveCurveXPresentation)
        .Field("cardMoveCurveYPresentation", &D::cardMoveCurveYPresentation)
        .Field("cardScaleCurvePresentation", &D::cardScaleCurvePresentation)
        .Field("cardRotationCurvePresentation", &D::cardRotationCurvePresentation)
        .Field("cardShadowMoveCurvePresentation", &D::cardShadowMoveCurvePresentation)
        .Field("cardMoveCurveToHand", &D::cardMoveCurveToHand)
        .Field("cardScaleCurveToHand", &D::cardScaleCurveToHand)
        .Field("cardMoveCurveXOpponent", &D::cardMoveCurveXOpponent)
        .Field("cardMoveCurveYOpponent", &D::cardMoveCurveYOpponent)
        .Field("cardScaleCurveOpponent", &D::cardScaleCurveOpponent)
        .Field("cardShadowMoveCurveOpponent", &D::cardShadowMoveCurveOpponent)
        .Field("cardMoveCurveIdle", &D::cardMoveCurveIdle)
        .Field("cardRotationCurveIdle", &D::cardRotationCurveIdle)
        .Field("shadowOffset", &D::shadowOffset)
        .Field("vector3RotationPresentation", &D::vector3RotationPresentation)
        .Field("vector3MoveIdle", &D::vector3MoveIdle)
        .Field("vector3RotateIdle", &D::vector3RotateIdle);
    using M = DiscardAllSpecialCardMVPAnimation;
    // DELAY_BEFORE_FADE_OUT is spelled like a constant but is registered as an ordinary field, so
    // data can set it for each component.
    types.Component<M>("DiscardAllSpecialCardMVPAnimation")
        .Field("DELAY_BEFORE_FADE_OUT", &M::DELAY_BEFORE_FADE_OUT)
        .Field("counterVfx", &M::counterVfx)
        .Field("floatingNumber", &M::floatingNumber)
        .Field("numberText", &M::numberText);
    // TapEase and ReleaseEase begin with a capital, unlike the keys beside them; the strings
    // follow the spelling of the members.
    types.Component<TapReleaseEffect>("TapReleaseEffect")
        .Field("doubleTapInterval", &TapReleaseEffect::doubleTapInterval)
        .Field("objectScaleFactor", &TapReleaseEffect::objectScaleFactor)
        .Field("tapAnimDuration", &TapReleaseEffect::tapAnimDuration)
        .Field("TapEase", &TapReleaseEffect::TapEase)
        .Field("releaseAnimDuration", &TapReleaseEffect::releaseAnimDuration)
        .Field("ReleaseEase", &TapReleaseEffect::ReleaseEase);
    using S = TriggerAnimationSoundView;
    // The cast picks the overload that takes a std::string. Without it the member's address would
    // be ambiguous as soon as PlayAnimationSound has a second overload. The string
    // "PlayAnimationSound" is the name that animation events call, so it has to stay the same when
    // the C++ method is renamed.
    types.Component<S>("TriggerAnimationSoundView")
        .Method("PlayAnimationSound",
                static_cast<void (S::*)(std::string)>(&S::PlayAnimationSound));
}

void RegisterTableTypes(engine::Types& types) {
    // The builder is kept in a variable so that it can be passed to BaseCardViewFields, which
    // returns a builder on which the view's own fields are chained. The presenter and the deck
    // below follow the same pattern with their own helpers.
    auto view = types.Component<GondelCardView>("GondelCardView");
    BaseCardViewFields(view)
        .Field("_cardImagesToFade", &GondelCardView::_cardImagesToFade)
        .Field("_CardUnplayable", &GondelCardView::_CardUnplayable)
        .Field("_mainImage", &GondelCardView::_mainImage)
        .Field("_iconImage", &GondelCardView::_iconImage)
        .Field("_cornerImage", &GondelCardView::_cornerImage)
        .Field("_outline", &GondelCardView::_outline)
        .Field("_onDragDone", &GondelCardView::_onDragDone)
        .Field("CardToVfx", &GondelCardView::CardToVfx);
    // The string delayforChangeSprite has a small "f" because the member is spelled that way;
    // correcting one of the two alone would break either the build or the authored data.
    auto presenter = types.Component<GondelCardPresenter>("GondelCardPresenter");
    BaseCardPresenterFields(presenter)
        .Field("_animation", &GondelCardPresenter::_animation)
        .Field("_freezeCardView", &GondelCardPresenter::_freezeCardView)
        .Field("_logo", &GondelCardPresenter::_logo)
        .Field("_pushValue", &GondelCardPresenter::_pushValue)
        .Field("_superHighlightHeightAddition", &GondelCardPresenter::_superHighlightHeightAddition)
        .Field("delayforChangeSprite", &GondelCardPresenter::delayforChangeSprite)
        .Field("switchColorAnim", &GondelCardPresenter::switchColorAnim)
        .Field("_cardRevealAnim", &GondelCardPresenter::_cardRevealAnim);
    // The leading underscore is part of the key, here as in the other table components.
    types.Component<GondelFreezeCardView>("GondelFreezeCardView")
        .Field("_animator", &GondelFreezeCardView::_animator)
        .Field("_animation", &GondelFreezeCardView::_animation)
        .Field("_invalidPlay", &GondelFreezeCardView::_invalidPlay)
        .Field("_freezeCometTarget", &GondelFreezeCardView::_freezeCometTarget);
    // The numbered names and floats are separate fields, not lists, so a fourth slot would need
    // new members and new lines here.
    types.Component<AnimationReadyMaterial>("AnimationReadyMaterial")
        .Field("material", &AnimationReadyMaterial::material)
        .Field("_image", &AnimationReadyMaterial::_image)
        .Field("propertyName1", &AnimationReadyMaterial::propertyName1)
        .Field("propertyName2", &AnimationReadyMaterial::propertyName2)
        .Field("propertyName3", &AnimationReadyMaterial::propertyName3)
        .Field("floatProperty1", &AnimationReadyMaterial::floatProperty1)
        .Field("floatProperty2", &AnimationReadyMaterial::floatProperty2)
        .Field("floatProperty3", &AnimationReadyMaterial::floatProperty3);

    // Some of these values steer GondelCardDeck in ways their names hide. _colorSortingRule lists
    // card values, not colours, because SortCards compares it with the card's Value. A
    // _resetDeckIdleTime of 0 keeps the idle timer from starting after the deal. With a
    // _cardCountBrowsingThreshold of 5, browsing starts at 6 cards.
    auto deck = types.Component<GondelCardDeck>("GondelCardDeck");
    CardDeckFields(deck)
        .Field("_animationDuration", &GondelCardDeck::_animationDuration)
        .Field("_animationDelay", &GondelCardDeck::_animationDelay)
        .Field("_animationCurve", &GondelCardDeck::_animationCurve)
        .Field("_opponentCardCounter", &GondelCardDeck::_opponentCardCounter)
        .Field("_resetDeckIdleTime", &GondelCardDeck::_resetDeckIdleTime)
        .Field("_resetDeckReHighlightDelay", &GondelCardDeck::_resetDeckReHighlightDelay)
        .Field("_colorSortingRule", &GondelCardDeck::_colorSortingRule)
        .Field("_cardCountBrowsingThreshold", &GondelCardDeck::_cardCountBrowsingThreshold);
    RegisterEffectTypes(types);

    using Kinds = engine::DataKinds<GondelThrowCardAnimationData>;
    // Both throw records are registered as kinds of the base record GondelThrowCardAnimationData.
    ThrowRecordFields(Kinds::Register<GondelThrowCardAnimationData>(types));
    // Params goes in first because ThrowRecordFields returns nothing, so no field could be chained
    // after it.
    ThrowRecordFields(Kinds::Register<GondelThrowCardAnimationDataWithParams>(types).Field(
        "Params", &GondelThrowCardAnimationDataWithParams::Params));
}

}  // namespace

void RegisterGondelTypes(engine::Types& types) {
    // The index sequence is built from the array's own size at compile time and lets the template
    // above deduce I.
    RegisterChallengeTypes(
        types, std::make_index_sequence<std::tuple_size_v<decltype(ALL_CHALLENGE_TYPES)>>{});

    // Registration runs from the parts to the wholes: the challenge enum comes before the structs
    // that list challenges, and this struct comes before GondelSuitAssetData, whose ValueSpriteMap
    // holds it.
    types.Struct<GondelVisualCardData>("GondelVisualCardData")
        .Field("IconSprite", &GondelVisualCardData::IconSprite)
        .Field("MainSprite", &GondelVisualCardData::MainSprite)
        .Field("CorrespondingChallenges", &GondelVisualCardData::CorrespondingChallenges);
    types.Struct<GondelSuitAssetData>("GondelSuitAssetData")
        .Field("CornerSprite", &GondelSuitAssetData::CornerSprite)
        .Field("MatchingColor", &GondelSuitAssetData::MatchingColor)
        .Field("ValueSpriteMap", &GondelSuitAssetData::ValueSpriteMap)
        .Field("RelatedChallengeTypes", &GondelSuitAssetData::RelatedChallengeTypes);
    // CornerSprite and MatchingColor are also keys of GondelSuitAssetData, and IconSprite and
    // MainSprite of GondelVisualCardData. Each struct has its own registration, so a key renamed
    // in one stays unchanged in the other.
    types.Struct<GondelAssetResponseData>("GondelAssetResponseData")
        .Field("CornerSprite", &GondelAssetResponseData::CornerSprite)
        .Field("IconSprite", &GondelAssetResponseData::IconSprite)
        .Field("MainSprite", &GondelAssetResponseData::MainSprite)
        .Field("MatchingColor", &GondelAssetResponseData::MatchingColor);
    // No fields are listed: the component can be named in data, but has nothing to author through
    // this registration. The same holds for GondelSupportTextService below.
    types.Component<GondelSocketCommunicationService>("GondelSocketCommunicationService");
    GameAssetsProvider::RegisterKind<GondelAssetsProvider>(types)
        .Field("ColorDataMap", &GondelAssetsProvider::ColorDataMap)
        .Field("KeyToOverridingColorDataMap", &GondelAssetsProvider::KeyToOverridingColorDataMap);
    RegisterTableTypes(types);
    types.Component<GondelSupportTextService>("GondelSupportTextService");
}
