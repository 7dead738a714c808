/*
 * Describes the special-card effects, views and presenters to the engine's type registry, so that
 * they can be found by name with their fields and callable methods. Each entry pairs a string with
 * a C++ type or member pointer, and the compiler checks only the second half: renaming a member
 * leaves its registered name as it was. Two helpers take care of what special-card views and
 * presenters have in common, and other components are written out in full. One public function
 * runs both groups on the registry it is given, and nothing is stored here.
 */
#include "gondel/flow/match/GondelTypeRegistrations.h"

#include <string>

#include "engine/data/Types.h"
#include "gondel/presentation/animations/DiscardAllSpecialCardMVPAnimation.h"
#include "gondel/presentation/animations/DrawAndPlayView.h"
#include "gondel/presentation/animations/DrawAnimationController.h"
#include "gondel/presentation/animations/LuckyDrawView.h"
#include "gondel/presentation/animations/SpecialCardChangeColorPresenter.h"
#include "gondel/presentation/animations/SpecialCardChangeDualColorPresenter.h"
#include "gondel/presentation/animations/SpecialCardDiscardAllPresenter.h"
#include "gondel/presentation/animations/SpecialCardKingPresenter.h"
#include "gondel/presentation/animations/SpecialCardPlusPresenter.h"
#include "gondel/presentation/animations/SpecialCardPlusTwoPresenter.h"
#include "gondel/presentation/animations/TrumpIndicatorComponent.h"
#include "gondel/presentation/animations/TrumpSelectPresenter.h"
#include "gondel/presentation/table/TapReleaseEffect.h"
#include "gondel/presentation/table/TriggerAnimationSoundView.h"

namespace {

// The draw animations and the small card effects, with the methods that
// animation events call.
void RegisterEffectTypes(engine::Types& types) {
    using D = DrawAnimationController;
    // The member pointer carries the field's type, so the type is not repeated here. A misspelled
    // member fails to compile, whereas a misspelled string compiles and registers another name. A
    // new field of the controller has to be added to this chain by hand before the registry knows
    // it.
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
    // A separate component from SpecialCardDiscardAllView, which is registered with the overlays
    // and has a counter of its own. The fields here belong to the animation alone.
    types.Component<M>("DiscardAllSpecialCardMVPAnimation")
        .Field("DELAY_BEFORE_FADE_OUT", &M::DELAY_BEFORE_FADE_OUT)
        .Field("counterVfx", &M::counterVfx)
        .Field("floatingNumber", &M::floatingNumber)
        .Field("numberText", &M::numberText);
    // The strings follow the members' mixed case: TapEase and ReleaseEase begin with a capital,
    // the durations and factors do not. Evening them out would change the registered names.
    types.Component<TapReleaseEffect>("TapReleaseEffect")
        .Field("doubleTapInterval", &TapReleaseEffect::doubleTapInterval)
        .Field("objectScaleFactor", &TapReleaseEffect::objectScaleFactor)
        .Field("tapAnimDuration", &TapReleaseEffect::tapAnimDuration)
        .Field("TapEase", &TapReleaseEffect::TapEase)
        .Field("releaseAnimDuration", &TapReleaseEffect::releaseAnimDuration)
        .Field("ReleaseEase", &TapReleaseEffect::ReleaseEase);
    using S = TriggerAnimationSoundView;
    // The cast picks the PlayAnimationSound that takes one std::string by value. If that signature
    // changes, this line stops compiling instead of registering a method with other arguments.
    types.Component<S>("TriggerAnimationSoundView")
        .Method("PlayAnimationSound",
                static_cast<void (S::*)(std::string)>(&S::PlayAnimationSound));
}

// A special-card view with the sound method its clips' events call.
template <typename V>
engine::TypeBuilder<V> SpecialCardViewType(engine::Types& types, const char* name) {
    // The builder is returned so that a caller can chain its own fields onto the same type. V
    // cannot be deduced from the arguments, so callers name it explicitly, and it needs a
    // PlayAnimationSound taking a std::string.
    auto type = types.Component<V>(name);
    // The cast names V as the class, which also covers a method V inherits: a pointer to a base
    // member converts to a pointer to a member of V.
    type.Method("PlayAnimationSound",
                static_cast<void (V::*)(std::string)>(&V::PlayAnimationSound));
    return type;
}

// A special-card presenter with its view.
template <typename P>
void SpecialCardPresenterType(engine::Types& types, const char* name) {
    // Works for a class with an accessible member called View, whatever its type, since the type
    // is taken from P::View. A presenter with more fields to register needs its own chain, because
    // this helper returns nothing to chain onto.
    types.Component<P>(name).Field("View", &P::View);
}

// The special-card effects, the trump widgets, the lucky draw and the
// draw-and-play presentation, with the methods their buttons call.
void RegisterOverlayTypes(engine::Types& types) {
    using C = SpecialCardChangeColorView;
    // PlayAnimationSound is already registered by the helper, so only what is particular to this
    // view follows. PlayerPressedOnColor is passed without a cast, which works while the name has
    // a single overload; a second one would call for a cast as in the helper.
    SpecialCardViewType<C>(types, "SpecialCardChangeColorView")
        .Field("animator", &C::animator)
        .Field("buttons", &C::buttons)
        .Field("colorToAnimationName", &C::colorToAnimationName)
        .Field("_idleAnimationClip", &C::_idleAnimationClip)
        .Field("_entranceAnimationClip", &C::_entranceAnimationClip)
        .Field("_changeToColorAnimationClip", &C::_changeToColorAnimationClip)
        .Method("PlayerPressedOnColor", &C::PlayerPressedOnColor);
    using DA = SpecialCardDiscardAllView;
    // The field string writes Mvp, while the component name in RegisterEffectTypes writes MVP.
    // Each follows the spelling of its own C++ name, so the two are not interchangeable.
    SpecialCardViewType<DA>(types, "SpecialCardDiscardAllView")
        .Field("counter", &DA::counter)
        .Field("discardAllSpecialCardMvpAnimation", &DA::discardAllSpecialCardMvpAnimation);
    SpecialCardViewType<SpecialCardKingView>(types, "SpecialCardKingView")
        .Field("anim", &SpecialCardKingView::anim);
    using PV = SpecialCardPlusView;
    // colorToAnimationName is also registered for SpecialCardChangeColorView. The two entries are
    // independent, as each is bound to its own class by the member pointer, and a change to one
    // does not reach the other.
    SpecialCardViewType<PV>(types, "SpecialCardPlusView")
        .Field("_animator", &PV::_animator)
        .Field("colorToAnimationName", &PV::colorToAnimationName)
        .Field("_delayBeforeAnimationStart", &PV::_delayBeforeAnimationStart);
    SpecialCardViewType<SpecialCardPlusTwoView>(types, "SpecialCardPlusTwoView")
        .Field("counter", &SpecialCardPlusTwoView::counter);
    // The type and the string are matched by hand in these calls. Swapping two strings would still
    // compile and would register each presenter under the other's name.
    SpecialCardPresenterType<SpecialCardChangeColorPresenter>(types,
                                                              "SpecialCardChangeColorPresenter");
    SpecialCardPresenterType<SpecialCardChangeDualColorPresenter>(
        types, "SpecialCardChangeDualColorPresenter");
    SpecialCardPresenterType<SpecialCardDiscardAllPresenter>(types,
                                                             "SpecialCardDiscardAllPresenter");
    SpecialCardPresenterType<SpecialCardKingPresenter>(types, "SpecialCardKingPresenter");
    SpecialCardPresenterType<SpecialCardPlusPresenter>(types, "SpecialCardPlusPresenter");
    SpecialCardPresenterType<SpecialCardPlusTwoPresenter>(types, "SpecialCardPlusTwoPresenter");

    using TV = TrumpSelectView;
    // Registered as a plain component and not through SpecialCardViewType, so it gets no
    // PlayAnimationSound entry. The trigger names are singular for club and diamond but plural for
    // hearts and spades, and the strings repeat that exactly.
    types.Component<TV>("TrumpSelectView")
        .Field("_animator", &TV::_animator)
        .Field("_clubSelectedAnimationTrigger", &TV::_clubSelectedAnimationTrigger)
        .Field("_diamondSelectedAnimationTrigger", &TV::_diamondSelectedAnimationTrigger)
        .Field("_heartsSelectedAnimationTrigger", &TV::_heartsSelectedAnimationTrigger)
        .Field("_spadesSelectedAnimationTrigger", &TV::_spadesSelectedAnimationTrigger);
    // Written out, though it has the same single View field that SpecialCardPresenterType would
    // register.
    types.Component<TrumpSelectPresenter>("TrumpSelectPresenter")
        .Field("View", &TrumpSelectPresenter::View);
    using TI = TrumpIndicatorComponent;
    types.Component<TI>("TrumpIndicatorComponent")
        .Field("_animation", &TI::_animation)
        .Field("suitIcon", &TI::suitIcon);

    using L = LuckyDrawView;
    // LuckyDraw searches its instantiated template for this component and keeps the overlay closed
    // when it is not found. Holders, cards and animators are registered separately for the two
    // sides, while a select animation is registered for the player's side only. The names with a
    // leading underscore are registered with it, as the members are spelled.
    types.Component<L>("LuckyDrawView")
        .Field("_clientHolder", &L::_clientHolder)
        .Field("_opponentHolder", &L::_opponentHolder)
        .Field("_clientCards", &L::_clientCards)
        .Field("_opponentCards", &L::_opponentCards)
        .Field("_playerAnimator", &L::_playerAnimator)
        .Field("_opponentAnimator", &L::_opponentAnimator)
        .Field("_playerSelectAnimation", &L::_playerSelectAnimation);
    using DP = DrawAndPlayView;
    // _KeepButton has a capital K and _keepClickArea has not; both strings copy their members. The
    // callable methods are named Play and Pass, so the name to call on the keeping side is "Pass"
    // and not "Keep".
    types.Component<DP>("DrawAndPlayView")
        .Field("_drawAndPlayParent", &DP::_drawAndPlayParent)
        .Field("_drawParent", &DP::_drawParent)
        .Field("_drawAnimationController", &DP::_drawAnimationController)
        .Field("_playButton", &DP::_playButton)
        .Field("_playClickArea", &DP::_playClickArea)
        .Field("_KeepButton", &DP::_KeepButton)
        .Field("_keepClickArea", &DP::_keepClickArea)
        .Field("_spread", &DP::_spread)
        .Field("_visuals", &DP::_visuals)
        .Method("Play", &DP::Play)
        .Method("Pass", &DP::Pass);
}

}  // namespace

// The special cards' effects and views, the trump widgets, the lucky draw and the draw-and-play
// presentation.
void RegisterGondelSpecialCardTypes(engine::Types& types) {
    // Neither group reads anything the other has registered. The two functions are local to this
    // source, so callers elsewhere reach them only through this one, and a new component has to be
    // added to one of them to be registered by this call.
    RegisterEffectTypes(types);
    RegisterOverlayTypes(types);
}
