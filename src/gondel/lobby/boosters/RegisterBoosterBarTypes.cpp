/*
 * Registers the booster bar's presenter, view, overlay, tutorial and darkening screen with the
 * engine's type table, tying each name to a C++ type and its members. A template holding the whole
 * bar also needs RegisterBoosterButtonTypes for the button and RegisterInGameBoosterTypes for the
 * throw component.
 */
#include "gondel/lobby/boosters/RegisterBoosterBarTypes.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "gondel/lobby/boosters/BoostersFtueView.h"
#include "gondel/lobby/boosters/BoostersOverlayView.h"
#include "gondel/lobby/boosters/BoostersThrowCard.h"
#include "gondel/lobby/boosters/DarkeningBackground.h"
#include "gondel/lobby/boosters/PlayerSuperCubePresenter.h"
#include "gondel/lobby/boosters/PlayerSuperCubeView.h"
#include "gondel/lobby/boosters/SuperCubeButtonView.h"

void RegisterBoosterBarTypes(engine::Types& types) {
    using Presenter = PlayerSuperCubePresenter;
    // View is inherited, not declared in the presenter itself. Only these four handlers are
    // callable by name; other public methods, such as OverlayRequested, are reached from C++
    // alone.
    types.Component<Presenter>("PlayerSuperCubePresenter")
        .Field("View", &Presenter::View)
        .Method("BoostersButtonClicked", &Presenter::BoostersButtonClicked)
        .Method("InfoButtonClicked", &Presenter::InfoButtonClicked)
        .Method("PlusButtonClicked", &Presenter::PlusButtonClicked)
        .Method("CancelSelectionClicked", &Presenter::CancelSelectionClicked);
    using View = PlayerSuperCubeView;
    // Only the members set in the template are listed; the tutorial reference, the holder and the
    // consumed flag are runtime state. CARD_MOVE_DURATION is an ordinary float member despite its
    // capitals, with 0.25 as its default.
    types.Component<View>("PlayerSuperCubeView")
        .Field("_animator", &View::_animator)
        .Field("_buttonView", &View::_buttonView)
        .Field("_overlayView", &View::_overlayView)
        .Field("throwCard", &View::throwCard)
        .Field("_cancelOverlayAnimationClip", &View::_cancelOverlayAnimationClip)
        .Field("_getBoostersAnimationClip", &View::_getBoostersAnimationClip)
        .Field("_boostersFTUEContainer", &View::_boostersFTUEContainer)
        .Field("_boostersContainer", &View::_boostersContainer)
        .Field("CARD_MOVE_DURATION", &View::CARD_MOVE_DURATION);
    using Overlay = BoostersOverlayView;
    types.Component<Overlay>("BoostersOverlayView")
        .Field("_baseCardTemplate", &Overlay::_baseCardTemplate)
        .Field("_boosterParent", &Overlay::_boosterParent)
        .Field("_cancelButton", &Overlay::_cancelButton)
        .Field("_chosenCardPosition", &Overlay::_chosenCardPosition)
        .Field("_cardSizeMultiplier", &Overlay::_cardSizeMultiplier);
    // This type and the next register one field each, their own animator.
    types.Component<BoostersFtueView>("BoostersFtueView")
        .Field("_animator", &BoostersFtueView::_animator);
    types.Component<DarkeningBackground>("DarkeningBackground")
        .Field("_animator", &DarkeningBackground::_animator);
}
