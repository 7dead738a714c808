/*
 * Binds the card-flow types to the names their authored data uses, in one function that takes the
 * registry and keeps no state of its own. The catalogue's table and the catalogue go in as data,
 * the rest as components. Within each chain, a text name is paired with a pointer to the member
 * that receives the value. The compiler checks the pointer but not the text, so renaming a C++
 * member leaves its text name as it was, and changing the text parts it from data authored under
 * the old spelling. A member left out of its chain is not bound here.
 */
#include "gondel/flow/match/GondelTypeRegistrations.h"

#include "cardgame/cards/DealCards.h"
#include "engine/assets/DataKinds.h"
#include "gondel/flow/cards/GondelDealAndDiscardAnimationHandler.h"
#include "gondel/flow/cards/GondelDealCards.h"
#include "gondel/flow/cards/GondelThrowCardAnimationDictionary.h"
#include "gondel/flow/match/GondelEndRound.h"
#include "gondel/presentation/DiscardAnimation.h"
#include "gondel/presentation/GondelDealAnimation.h"
#include "gondel/presentation/ShuffleAnimation.h"
#include "gondel/presentation/animations/GondelConsumeAnimationSoundController.h"
#include "gondel/presentation/animations/GondelConsumeCardAnimation.h"

// The throw and consume animations, the deal, shuffle and discard, and the end of a round.
void RegisterGondelCardFlowTypes(engine::Types& types) {
    // This type is an alias of a SerializeableDictionaryPairs instance, so it has no class name of
    // its own to register. The text passed here repeats the alias's spelling and has to be kept in
    // step by hand.
    StringToCardThrowAnimationDataSerializeableDictionary::RegisterType(
        types, "StringToCardThrowAnimationDataSerializeableDictionary");
    // The catalogue is both the family and the concrete kind, hence the same type twice. Only the
    // authored table is a field: cardIdToThrowAnimationClassDictionary holds factories that code
    // fills on the first request, so it stays out of the data.
    engine::DataKinds<GondelThrowCardAnimationDictionary>::Register<
        GondelThrowCardAnimationDictionary>(types)
        .Field("cardThrowAnimationsDataDictionary",
               &GondelThrowCardAnimationDictionary::cardThrowAnimationsDataDictionary);
    // Registered by name alone, with no member bound. A tunable value added to this component
    // needs a Field call here before its template can supply it.
    types.Component<GondelConsumeAnimationSoundController>("GondelConsumeAnimationSoundController");
    using C = GondelConsumeCardAnimation;
    // Each Field call is made on the result of the one before, so the chain up to the semicolon
    // belongs to this one component. The leading underscore is part of the text name:
    // "_cardSpeedFloating" carries it, "deckPosition" does not, and both follow their members
    // exactly.
    types.Component<C>("GondelConsumeCardAnimation")
        .Field("deckPosition", &C::deckPosition)
        .Field("floatingDeckPosition", &C::floatingDeckPosition)
        .Field("templateOfFloatingDeck", &C::templateOfFloatingDeck)
        .Field("floatingNumberTemplate", &C::floatingNumberTemplate)
        .Field("plusTwoVFX", &C::plusTwoVFX)
        .Field("soundController", &C::soundController)
        .Field("_cardSpeedFloating", &C::_cardSpeedFloating)
        .Field("_cardShadowScale", &C::_cardShadowScale)
        .Field("_cardAnimCurveFloating", &C::_cardAnimCurveFloating)
        .Field("_cardScaleCurveFloating", &C::_cardScaleCurveFloating)
        .Field("_cardRotationCurveFloating", &C::_cardRotationCurveFloating)
        .Field("_cardShadowMoveCurveFloating", &C::_cardShadowMoveCurveFloating)
        .Field("_cardDeckMoveCurve", &C::_cardDeckMoveCurve)
        .Field("_cardDeckScaleCurve", &C::_cardDeckScaleCurve)
        .Field("_floatingNumberScale", &C::_floatingNumberScale)
        .Field("_floatingNumberSpeed", &C::_floatingNumberSpeed)
        .Field("_delayFloatingNumberBeforeMove", &C::_delayFloatingNumberBeforeMove);
    using Deal = GondelDealAnimation;
    // The paired names follow no single pattern, so one cannot be derived from the other.
    // "_cardAnimLenght" pairs with "_o_cardAnimLenght", but "_rotationCurve" pairs with
    // "_o_RotationCurve", where the capital changes too, and "_xPositionCurve" pairs with
    // "_xPositionCurveOpponent". Copy a name from the member itself when adding one.
    types.Component<Deal>("GondelDealAnimation")
        .Field("_cardAnimLenght", &Deal::_cardAnimLenght)
        .Field("_o_cardAnimLenght", &Deal::_o_cardAnimLenght)
        .Field("_cardScaleAnimLenghtOffset", &Deal::_cardScaleAnimLenghtOffset)
        .Field("_cardScaleEndValue", &Deal::_cardScaleEndValue)
        .Field("_o_cardScaleEndValue", &Deal::_o_cardScaleEndValue)
        .Field("_playerMinRotationOffset", &Deal::_playerMinRotationOffset)
        .Field("_playerMaxRotationOffset", &Deal::_playerMaxRotationOffset)
        .Field("_opponentMinRotationOffset", &Deal::_opponentMinRotationOffset)
        .Field("_opponentMaxRotationOffset", &Deal::_opponentMaxRotationOffset)
        .Field("_xPositionCurve", &Deal::_xPositionCurve)
        .Field("_xPositionCurveOpponent", &Deal::_xPositionCurveOpponent)
        .Field("_yPositionCurve", &Deal::_yPositionCurve)
        .Field("_yPositionCurveOpponent", &Deal::_yPositionCurveOpponent)
        .Field("_rotationCurve", &Deal::_rotationCurve)
        .Field("_o_RotationCurve", &Deal::_o_RotationCurve)
        .Field("_scaleCurve", &Deal::_scaleCurve)
        .Field("_o_ScaleCurve", &Deal::_o_ScaleCurve)
        .Field("CardTemplate", &Deal::CardTemplate)
        .Field("cardsToDeal", &Deal::cardsToDeal)
        .Field("delayBetweenCards", &Deal::delayBetweenCards)
        .Field("ShuffleTemplate", &Deal::ShuffleTemplate);
    using Shuffle = ShuffleAnimation;
    // Several names here, such as "CardTemplate", "cardsToDeal" and "delayBetweenCards", also
    // occur in the GondelDealAnimation chain. They do not clash, since each is registered under
    // its own component and the alias in the pointer picks the class. The end scale differs by its
    // underscore: "cardScaleEndValue" here, "_cardScaleEndValue" there.
    types.Component<Shuffle>("ShuffleAnimation")
        .Field("cardAnimLenght", &Shuffle::cardAnimLenght)
        .Field("cardFinalPosOffset", &Shuffle::cardFinalPosOffset)
        .Field("CardTemplate", &Shuffle::CardTemplate)
        .Field("cardScaleEndValue", &Shuffle::cardScaleEndValue)
        .Field("cardsToDeal", &Shuffle::cardsToDeal)
        .Field("deckStartPos", &Shuffle::deckStartPos)
        .Field("delayBetweenCards", &Shuffle::delayBetweenCards)
        .Field("startMinRotation", &Shuffle::startMinRotation)
        .Field("startMaxRotation", &Shuffle::startMaxRotation)
        .Field("endMinRotation", &Shuffle::endMinRotation)
        .Field("endMaxRotation", &Shuffle::endMaxRotation)
        .Field("rotateTimeModifier", &Shuffle::rotateTimeModifier)
        .Field("xPositionCurve", &Shuffle::xPositionCurve)
        .Field("yPositionCurve", &Shuffle::yPositionCurve)
        .Field("ScaleCurve", &Shuffle::ScaleCurve)
        .Field("RotationCurve", &Shuffle::RotationCurve);
    using Discard = DiscardAnimation;
    // Rotation is bound as one minimum and maximum pair here, where ShuffleAnimation has separate
    // start and end pairs. The curve names match that chain letter for letter, including the
    // capitals of "ScaleCurve" and "RotationCurve" beside the small first letters of
    // "xPositionCurve" and "yPositionCurve".
    types.Component<Discard>("DiscardAnimation")
        .Field("cardAnimLenght", &Discard::cardAnimLenght)
        .Field("cardFlipDelay", &Discard::cardFlipDelay)
        .Field("CardTemplate", &Discard::CardTemplate)
        .Field("cardScaleEndValue", &Discard::cardScaleEndValue)
        .Field("minRotationOffset", &Discard::minRotationOffset)
        .Field("maxRotationOffset", &Discard::maxRotationOffset)
        .Field("xPositionCurve", &Discard::xPositionCurve)
        .Field("yPositionCurve", &Discard::yPositionCurve)
        .Field("ScaleCurve", &Discard::ScaleCurve)
        .Field("RotationCurve", &Discard::RotationCurve);
    // Taking these member pointers in a free function requires the members to be accessible from
    // here, in spite of their underscore names. Making one private would stop this chain from
    // compiling.
    types.Component<GondelDealCards>("GondelDealCards")
        .Field("_dealCardsReference", &GondelDealCards::_dealCardsReference)
        .Field("_deckCardReference", &GondelDealCards::_deckCardReference)
        .Field("_drawDeckSize", &GondelDealCards::_drawDeckSize)
        .Field("_firstDiscardReferrence", &GondelDealCards::_firstDiscardReferrence)
        .Field("_dealBoosterCardsReference", &GondelDealCards::_dealBoosterCardsReference);
    // One object reference is the whole of this component's bound data.
    types.Component<GondelEndRound>("GondelEndRound")
        .Field("_endRoundObject", &GondelEndRound::_endRoundObject);
    using DealDiscard = GondelDealAndDiscardAnimationHandler;
    // The only chain here that binds methods as well as fields. The methods are found by text, so
    // a search for C++ callers does not show every use, and a rename has to keep the text or
    // change the clips too. The duration is "cardAnimationLenght" here but "cardAnimLenght" in
    // ShuffleAnimation and DiscardAnimation, so a field line cannot be copied between them
    // unchanged.
    types.Component<DealDiscard>("GondelDealAndDiscardAnimationHandler")
        .Field("_animationComponent", &DealDiscard::_animationComponent)
        .Field("_discardIndicatorAnimComponent", &DealDiscard::_discardIndicatorAnimComponent)
        .Field("_shuffleTime", &DealDiscard::_shuffleTime)
        .Field("cardAnimationLenght", &DealDiscard::cardAnimationLenght)
        .Field("CardTemplate", &DealDiscard::CardTemplate)
        .Field("deckPosition", &DealDiscard::deckPosition)
        .Field("playerPosition", &DealDiscard::playerPosition)
        .Field("opponentPosition", &DealDiscard::opponentPosition)
        .Field("discardPile", &DealDiscard::discardPile)
        .Field("cardsToDeal", &DealDiscard::cardsToDeal)
        .Field("cardsToDiscard", &DealDiscard::cardsToDiscard)
        .Field("delayBetweenCards", &DealDiscard::delayBetweenCards)
        .Field("delayBetweenDiscardCards", &DealDiscard::delayBetweenDiscardCards)
        .Field("delayBetweenPlayers", &DealDiscard::delayBetweenPlayers)
        .Field("playerScaleAmount", &DealDiscard::playerScaleAmount)
        .Field("opponentScaleAmount", &DealDiscard::opponentScaleAmount)
        .Field("discardCardScaleAmount", &DealDiscard::discardCardScaleAmount)
        .Field("playerMinRotationOffset", &DealDiscard::playerMinRotationOffset)
        .Field("playerMaxRotationOffset", &DealDiscard::playerMaxRotationOffset)
        .Field("opponentMinRotationOffset", &DealDiscard::opponentMinRotationOffset)
        .Field("opponentMaxRotationOffset", &DealDiscard::opponentMaxRotationOffset)
        .Field("discardMinRotationOffset", &DealDiscard::discardMinRotationOffset)
        .Field("discardMaxRotationOffset", &DealDiscard::discardMaxRotationOffset)
        .Field("xPositionOffest", &DealDiscard::xPositionOffest)
        .Field("yPositionOffest", &DealDiscard::yPositionOffest)
        .Field("fadeTo", &DealDiscard::fadeTo)
        .Field("xPositionCurve", &DealDiscard::xPositionCurve)
        .Field("yPositionCurve", &DealDiscard::yPositionCurve)
        .Field("ScaleCurve", &DealDiscard::ScaleCurve)
        .Field("RotationCurve", &DealDiscard::RotationCurve)
        .Field("FadeCurve", &DealDiscard::FadeCurve)
        .Field("discardScaleCurve", &DealDiscard::discardScaleCurve)
        // The clip events of its template call these.
        .Method("PlayBaseAnimation", &DealDiscard::PlayBaseAnimation)
        .Method("DealCards", &DealDiscard::DealCards)
        .Method("DiscardCards", &DealDiscard::DiscardCards)
        .Method("AnimateDiscardCard", &DealDiscard::AnimateDiscardCard)
        .Method("ResetCards", &DealDiscard::ResetCards)
        .Method("KillAnimationsOnReconnect", &DealDiscard::KillAnimationsOnReconnect)
        .Method("PlayDiscardIndicatorEntry", &DealDiscard::PlayDiscardIndicatorEntry)
        .Method("PlayDiscardIndicatorExit", &DealDiscard::PlayDiscardIndicatorExit)
        .Method("DestroySelf", &DealDiscard::DestroySelf);
}
