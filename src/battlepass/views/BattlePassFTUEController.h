#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/ClipInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Transform;
}  // namespace engine
class BattlePassProgressBarWithLevelView;
class BattlePassTierStepView;

// The pass tutorial, run by the pass popup when the model asks for it: four
// steps over a dark overlay. Step 1 the free prize of stage 1 (only its claim
// button counts, and its claim runs as usual), step 2 the level bar (a tap
// on the dark area counts too), step 3 the how-to-play popup (its closing
// goes on), step 4 the premium prize of stage 1, whose tap offers the
// premium purchase a second later.
//
// Each step lifts its element above the overlay (an animation event of the
// overlay's animator, which every step advances with "Next"), lets the
// element's button be tapped once the step's wait is over, and puts the
// element back under the parent it had when the tutorial began. The steps'
// waits are tasks of this component, and none runs on once the pass popup
// that holds it is no longer shown. Stores nothing. Main thread only.
class BattlePassFTUEController : public engine::Component {
public:
    static constexpr const char* ANIMATIOR_TRIGGER = "Next";
    static constexpr double DELAY_BEFORE_OPENING_PURCHASE = 1.0;  // seconds
    static constexpr double DELAY_BEFORE_SETTING_PARENT = 0.4;    // seconds; no step uses it

    // Template fields.
    engine::Ref<engine::Animator> _animator;
    engine::ClipInfo _firstStepExitAnimationClip;
    engine::ClipInfo _progressBarExitAnimationClip;
    engine::Ref<engine::GameObject> _interactionBlocker;
    engine::Ref<engine::Button> _interActionBlockerButton;
    engine::Ref<engine::Transform> _overlayParentPostion;

    // Blocks interactions, keeps stage 1's tiles (free first, premium second)
    // and the level bar, makes their buttons non-interactable and records
    // their parents.
    void SetElementsAndParents(std::vector<engine::Ref<BattlePassTierStepView>> firstStageElements,
                               BattlePassProgressBarWithLevelView* progressBar);
    // Step 1 when there are tiles and recorded parents; otherwise only
    // unblocks interactions.
    void StartFlow();
    void BlockInteractions(bool shouldBlock);

    // Animation events of the overlay's clips.
    // Lifts the current element above the overlay, keeping where it shows.
    void TurnOnCurrentStepObjects();
    // The current step's button becomes interactable; the dark area's
    // exactly when allowClicksOnBlocker is 1.
    void EnableClickOnButtonAfterAnimationEndFromEvent(int32_t allowClicksOnBlocker);

    // Fires "Next" and, after delayBeforeEnablingClick seconds, attaches
    // onClick to the button (and to the dark area's when allowed). Missing
    // pieces: interactions are unblocked and nothing starts.
    void StartNewStep(engine::Component* element, engine::Button* button,
                      std::function<void()> onClick, double delayBeforeEnablingClick,
                      bool allowClickOnBlocker);
    // Ends the step: the element back under parent, the step's action off
    // its button, the dark area's actions off, "Next", then onComplete.
    void OnElementClicked(std::function<void()> onComplete, engine::Component* element,
                          engine::Transform* parent, engine::Button* button);

    // The element of the current step (null between steps).
    engine::Component* CurrentElement() const { return _element.Get(); }
    engine::Button* CurrentButton() const { return _btnComp.Get(); }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void StartFirstStep();
    void OnFirstStepButtonClicked();
    void StartSecondStep();
    void OnSecondStepButtonClicked();
    engine::Task<void> StartThirdStep();
    void ThirdStepEnded();
    void StartFourthStep();
    engine::Task<void> OnFourthStepButtonClicked();
    engine::Task<void> AttachAfter(double seconds, bool allowClickOnBlocker);
    void AttachAction(bool allowClickOnBlocker);
    void FireNext();
    // The pass popup holding the tutorial was closed or removed.
    bool PopupGone() const;
    BattlePassTierStepView* FirstStageElement(std::size_t index) const;

    static const int32_t Next;

    std::vector<engine::Ref<BattlePassTierStepView>> _firstStageElements;
    engine::Ref<BattlePassProgressBarWithLevelView> _progressBar;
    std::vector<engine::Ref<engine::Transform>> _elementsParents;
    engine::Ref<engine::Component> _element;
    engine::Ref<engine::Button> _btnComp;
    std::function<void()> _actionForClicking;
    // The step's action as attached to its button and to the dark area.
    engine::Ref<engine::Button> m_attachedButton;
    engine::SubscriptionId m_attachedAction;
};
