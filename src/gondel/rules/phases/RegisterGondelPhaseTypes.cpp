/*
 * Describes the freeze, momentum and phases components to the engine's type registry, pairing a
 * text name for each listed field with a pointer to the member that holds it. One public function
 * passes the same registry to three file-local helpers, and each helper builds one chain of calls
 * per component. The text matches the class or member name exactly throughout, but the compiler
 * checks only the member pointer: a renamed member stops the build, while a changed or mistyped
 * string does not. Rename both together.
 */
#include "gondel/flow/match/GondelTypeRegistrations.h"

#include "engine/data/Types.h"
#include "gondel/flow/match/GondelMomentumFlow.h"
#include "gondel/presentation/GondelMomentumInGameView.h"
#include "gondel/presentation/MomentumInGameView.h"
#include "gondel/presentation/animations/GondelFreezeComet.h"
#include "gondel/presentation/animations/GondelPlayerFreezeView.h"
#include "gondel/presentation/animations/SpecialCardFreezePresenter.h"
#include "gondel/presentation/screens/GondelPhaseStarContainerView.h"
#include "gondel/presentation/screens/GondelPhasesAnimationController.h"
#include "gondel/presentation/screens/GondelPhasesPresenter.h"
#include "gondel/presentation/screens/GondelPhasesProgressView.h"
#include "gondel/presentation/screens/GondelPhasesRadialLayout.h"
#include "gondel/presentation/screens/GondelPhasesView.h"
#include "gondel/presentation/screens/PhasesStarView.h"
#include "gondel/presentation/screens/VoskStarsView.h"

namespace {

// The seat's frozen-out indicator, the freeze comet and the freeze effect.
void RegisterFreezeTypes(engine::Types& types) {
    using V = GondelPlayerFreezeView;
    // Field receives a pointer to a member, not a value, so no view has to exist when this runs.
    // The pointers are formed in a free function, so a member has to be accessible from outside
    // its class to be listed. The alias is local to the function and only shortens the chain.
    types.Component<V>("GondelPlayerFreezeView")
        .Field("playerAnimation", &V::playerAnimation)
        .Field("freezePlayerAnim", &V::freezePlayerAnim)
        .Field("freezeIdlePlayerAnim", &V::freezeIdlePlayerAnim)
        .Field("unfreezePlayerAnim", &V::unfreezePlayerAnim)
        .Field("_changeFrozenOutIndicatorAnim", &V::_changeFrozenOutIndicatorAnim)
        .Field("_freezeIndicatorText", &V::_freezeIndicatorText)
        .Field("_delayForChangeFrozenOutIndicator", &V::_delayForChangeFrozenOutIndicator)
        .Field("_currentFrozenOutIndicator", &V::_currentFrozenOutIndicator);
    using C = GondelFreezeComet;
    // Each call in the chain works on the result of the one before, so the fields are added in the
    // order written. A member that is not in the chain is not registered by this function; a new
    // tunable value needs its own line here as well as its declaration.
    types.Component<C>("GondelFreezeComet")
        .Field("_cometItem", &C::_cometItem)
        .Field("_particlesGondel", &C::_particlesGondel)
        .Field("_animDuration", &C::_animDuration)
        .Field("_fadeDuration", &C::_fadeDuration)
        .Field("_scaleAmount", &C::_scaleAmount)
        .Field("_curveX", &C::_curveX)
        .Field("_curveY", &C::_curveY)
        .Field("_curveScale", &C::_curveScale)
        .Field("_offsetTreshold", &C::_offsetTreshold)
        .Field("_offsetKeyTime", &C::_offsetKeyTime)
        .Field("_offsetKeyPower", &C::_offsetKeyPower)
        .Field("_onCometCompleteDelay", &C::_onCometCompleteDelay)
        .Field("_delayBeforeDestroy", &C::_delayBeforeDestroy);
    using P = SpecialCardFreezePresenter;
    // The field name View is used again for GondelPhasesPresenter. The two stay apart because each
    // is named in its own component's chain and bound through its own class.
    types.Component<P>("SpecialCardFreezePresenter")
        .Field("View", &P::View)
        .Field("_cometTemplate", &P::_cometTemplate)
        .Field("_delayBetweenComets", &P::_delayBetweenComets)
        .Field("_cometsContainer", &P::_cometsContainer)
        .Field("_particleSystem", &P::_particleSystem)
        .Field("_particlesStartDelay", &P::_particlesStartDelay)
        .Field("_playParticles", &P::_playParticles);
}

// The momentum reward: the flow the round owns and its views.
template <typename V>
void MomentumViewType(engine::Types& types, const char* name) {
    // One list serves several view classes, so V must offer every member named below, whether
    // declared in V or inherited. For an inherited member, &V::member has the base class's pointer
    // type, which Field must accept too. The name comes in as an argument because V gives no text
    // of its own; the compiler does not check that the two agree.
    types.Component<V>(name)
        .Field("_animLenght", &V::_animLenght)
        .Field("_delayBeforeStartFirst", &V::_delayBeforeStartFirst)
        .Field("_delayBeforeStart", &V::_delayBeforeStart)
        .Field("_delayBetween", &V::_delayBetween)
        .Field("_scale", &V::_scale)
        .Field("_rotationOffset", &V::_rotationOffset)
        .Field("_RYCardPositionOffset", &V::_RYCardPositionOffset)
        .Field("_GBCardPositionOffset", &V::_GBCardPositionOffset)
        .Field("_moveCurveX", &V::_moveCurveX)
        .Field("_moveCurveY", &V::_moveCurveY)
        .Field("_scaleCurve", &V::_scaleCurve)
        .Field("_cardsIcons", &V::_cardsIcons)
        .Field("_animator", &V::_animator);
}

void RegisterMomentumTypes(engine::Types& types) {
    // For this call V is MomentumInGameView, so &V::_scale is that class's _scale; the next call
    // repeats the same field list for GondelMomentumInGameView. A field added to the shared list
    // must therefore exist in both classes, or one of the two instantiations fails to compile.
    MomentumViewType<MomentumInGameView>(types, "MomentumInGameView");
    MomentumViewType<GondelMomentumInGameView>(types, "GondelMomentumInGameView");
    // The flow is registered directly because MomentumViewType would demand every view member of
    // it, and only its reference is listed.
    types.Component<GondelMomentumFlow>("GondelMomentumFlow")
        .Field("_inGameMomentumReference", &GondelMomentumFlow::_inGameMomentumReference);
}

// The phases overlay: its presenter and view, the two rows, the star slot,
// the radial layout of a row, the celebration overlay and the star flight.
void RegisterPhaseTypes(engine::Types& types) {
    types.Component<PhasesStarView>("PhasesStarView")
        .Field("_imageFill", &PhasesStarView::_imageFill);
    using R = GondelPhasesRadialLayout;
    // These members have no leading underscore, and neither do their strings: the text follows the
    // member as it is spelled, not a naming pattern.
    types.Component<R>("GondelPhasesRadialLayout")
        .Field("fDistance", &R::fDistance)
        .Field("MinAngle", &R::MinAngle)
        .Field("MaxAngle", &R::MaxAngle)
        .Field("StartAngle", &R::StartAngle)
        .Field("OnlyLayoutVisible", &R::OnlyLayoutVisible);
    using Rows = GondelPhasesProgressView;
    types.Component<Rows>("GondelPhasesProgressView")
        .Field("_playerPhaseProgress", &Rows::_playerPhaseProgress)
        .Field("_opponentPhaseProgress", &Rows::_opponentPhaseProgress)
        .Field("_phaseSlotClientTemplate", &Rows::_phaseSlotClientTemplate)
        .Field("_phaseSlotOpponentTemplate", &Rows::_phaseSlotOpponentTemplate);
    using A = GondelPhasesAnimationController;
    // Delay and duration are listed separately for the opponent, while the star template and the
    // four curves are listed once. Tuning a curve therefore has no opponent counterpart in this
    // list, unlike tuning the timing.
    types.Component<A>("GondelPhasesAnimationController")
        .Field("_phaseStarTemplate", &A::_phaseStarTemplate)
        .Field("_starAnimationDelay", &A::_starAnimationDelay)
        .Field("_starAnimationDuration", &A::_starAnimationDuration)
        .Field("_opponentStarAnimationDelay", &A::_opponentStarAnimationDelay)
        .Field("_opponentStarAnimationDuration", &A::_opponentStarAnimationDuration)
        .Field("_starMoveCurveX", &A::_starMoveCurveX)
        .Field("_starMoveCurveY", &A::_starMoveCurveY)
        .Field("_starRotateCurve", &A::_starRotateCurve)
        .Field("_starScaleCurve", &A::_starScaleCurve);
    using C = GondelPhaseStarContainerView;
    // Most entries come in client and opponent pairs, with similar names and often neighbouring
    // lines, so check that the string and the pointer name the same side: a crossed pair of the
    // same type would still compile. _clientStripText, clientWinLastPhaseText and clientWinTexts
    // have no opponent partner here.
    types.Component<C>("GondelPhaseStarContainerView")
        .Field("_animator", &C::_animator)
        .Field("_clientStarContainer", &C::_clientStarContainer)
        .Field("_opponentStarContainer", &C::_opponentStarContainer)
        .Field("_clientStarOverlayView", &C::_clientStarOverlayView)
        .Field("_opponentStarOverlayView", &C::_opponentStarOverlayView)
        .Field("_clientStripText", &C::_clientStripText)
        .Field("_clientTextHolder", &C::_clientTextHolder)
        .Field("_opponentTextHolder", &C::_opponentTextHolder)
        .Field("_endPhaseStarTemplate", &C::_endPhaseStarTemplate)
        .Field("_endPhaseStarOpponentTemplate", &C::_endPhaseStarOpponentTemplate)
        .Field("_gondelPhasesAnimationController", &C::_gondelPhasesAnimationController)
        .Field("_playerWonAnimation", &C::_playerWonAnimation)
        .Field("_opponentWonAnimation", &C::_opponentWonAnimation)
        .Field("clientWinLastPhaseText", &C::clientWinLastPhaseText)
        .Field("clientWinTexts", &C::clientWinTexts);
    types.Component<GondelPhasesView>("GondelPhasesView")
        .Field("_progressView", &GondelPhasesView::_progressView)
        .Field("_StarsContainerOverlayView", &GondelPhasesView::_StarsContainerOverlayView);
    types.Component<GondelPhasesPresenter>("GondelPhasesPresenter")
        .Field("View", &GondelPhasesPresenter::View);
    types.Component<VoskStarsView>("VoskStarsView")
        .Field("_multiplierText", &VoskStarsView::_multiplierText)
        .Field("_winningStar", &VoskStarsView::_winningStar)
        .Field("_losingStar", &VoskStarsView::_losingStar);
}

}  // namespace

// The freeze turn, the momentum reward and the phases overlay.
void RegisterGondelPhaseTypes(engine::Types& types) {
    // The helpers share only the registry and pass no results to each other. They have internal
    // linkage, so a group whose call is dropped here is not registered from anywhere else through
    // its helper.
    RegisterFreezeTypes(types);
    RegisterMomentumTypes(types);
    RegisterPhaseTypes(types);
}
