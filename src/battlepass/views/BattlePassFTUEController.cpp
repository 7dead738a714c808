/*
 * Runs the tutorial as a chain in which the end of each step starts the next.
 * SetElementsAndParents must come before StartFlow, as it records the tiles, the bar and their
 * parents. StartNewStep stores the step's element, button and action and fires the animator, and
 * AttachAfter wires the action once the wait is over. The tap leads to OnElementClicked, which
 * undoes the step and calls the continuation. Step 3 has no element of its own and goes on when
 * the model reports a closed minor popup. Where a step lacks a piece it needs, the interaction
 * blocker is turned off, so the player is not left stuck behind it.
 */
#include "battlepass/views/BattlePassFTUEController.h"

#include <exception>
#include <string>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassPopupProgressBarWithLevelView.h"
#include "battlepass/views/BattlePassPopupView.h"
#include "battlepass/views/BattlePassTierStepView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

const int32_t BattlePassFTUEController::Next = engine::Animator::StringToHash(ANIMATIOR_TRIGGER);

void BattlePassFTUEController::Created() {
    // The overlay is inactive between its steps' looks; it must come back in
    // the state it left.
    if (_animator)
        _animator->SetKeepStateOnDisable(true);
}

// StartThirdStep subscribes to the model. Without this removal the model would still hold a
// handler of a destroyed component if the tutorial went away while step 3 was open.
void BattlePassFTUEController::Destroyed() {
    BattlePassModel::Instance().OnMinorPopupClosed.Remove(
        this, &BattlePassFTUEController::ThirdStepEnded);
}

// Checked after each wait, since the popup can close meanwhile. Inactive parents are searched too,
// so a popup that has been switched off is still found. With no popup above it the result is
// false, and the steps run on.
bool BattlePassFTUEController::PopupGone() const {
    const auto* popup =
        GameObject().GetComponentInParent<BattlePassPopupView>(engine::IncludeInactive::Yes);
    return popup != nullptr && !popup->IsShown();
}

BattlePassTierStepView* BattlePassFTUEController::FirstStageElement(std::size_t index) const {
    return index < _firstStageElements.size() ? _firstStageElements[index].Get() : nullptr;
}

void BattlePassFTUEController::FireNext() {
    if (!_animator)
        return;
    // A step's end and the next step's start fire in the same frame: the
    // earlier trigger is applied first, so that each reaches its own state.
    if (_animator->GetTriggerSet(Next))
        _animator->Update(engine::Duration::zero());
    _animator->SetTrigger(Next);
}

void BattlePassFTUEController::BlockInteractions(bool shouldBlock) {
    if (_interactionBlocker)
        _interactionBlocker->SetActive(shouldBlock);
}

void BattlePassFTUEController::SetElementsAndParents(
    std::vector<engine::Ref<BattlePassTierStepView>> firstStageElements,
    BattlePassProgressBarWithLevelView* progressBar) {
    BlockInteractions(true);
    _firstStageElements = std::move(firstStageElements);
    _progressBar = engine::Ref<BattlePassProgressBarWithLevelView>(progressBar);
    _elementsParents.clear();
    // Later steps read the parents by position: with both tiles present the free tile's is at 0,
    // the premium tile's at 1 and the bar's at 2. The order of these additions must therefore
    // match the indexes used in the click handlers.
    for (const auto& tile : _firstStageElements) {
        if (!tile)
            continue;
        tile->SetButtonInteraction(false);
        _elementsParents.emplace_back(tile->Transform().Parent());
    }
    if (_progressBar) {
        if (engine::Button* button = _progressBar->GetButtonComponent())
            button->SetInteractable(false);
        _elementsParents.emplace_back(_progressBar->Transform().Parent());
    }
}

void BattlePassFTUEController::StartFlow() {
    // SetElementsAndParents has turned the blocker on, so leaving without a first step must turn
    // it off again.
    if (_firstStageElements.empty() || _elementsParents.empty()) {
        BlockInteractions(false);
        return;
    }
    StartFirstStep();
}

// --- animation events --------------------------------------------------------------

void BattlePassFTUEController::TurnOnCurrentStepObjects() {
    // OnElementClicked clears _element, so an event that arrives between steps moves nothing.
    if (_element && _overlayParentPostion)
        _element->Transform().SetParent(_overlayParentPostion.Get(), engine::KeepWorld::Yes);
}

void BattlePassFTUEController::EnableClickOnButtonAfterAnimationEndFromEvent(
    int32_t allowClicksOnBlocker) {
    // A tutorial tap needs two things that arrive separately: the button made interactable here,
    // and the action that AttachAfter adds after its wait.
    if (_btnComp)
        _btnComp->SetInteractable(true);
    if (_interActionBlockerButton)
        _interActionBlockerButton->SetInteractable(allowClicksOnBlocker == 1);
}

// --- steps -------------------------------------------------------------------------

void BattlePassFTUEController::StartNewStep(engine::Component* element, engine::Button* button,
                                            std::function<void()> onClick,
                                            double delayBeforeEnablingClick,
                                            bool allowClickOnBlocker) {
    if (element == nullptr || button == nullptr || !onClick) {
        BlockInteractions(false);
        return;
    }
    // These fields are set before the trigger fires because the animation events read _element and
    // _btnComp, and FireNext may update the animator at once.
    _element = engine::Ref<engine::Component>(element);
    _btnComp = engine::Ref<engine::Button>(button);
    _actionForClicking = std::move(onClick);
    FireNext();
    engine::Forget(Run(&BattlePassFTUEController::AttachAfter, this, delayBeforeEnablingClick,
                       allowClickOnBlocker),
                   "BattlePassFTUEController.StartNewStep");
}

engine::Task<void> BattlePassFTUEController::AttachAfter(double seconds, bool allowClickOnBlocker) {
    auto wait = engine::Delay(engine::Seconds(seconds));
    co_await wait;
    if (PopupGone())
        co_return;
    // AttachAction takes the button and action from the fields as they are now, after the wait,
    // not as they were when the step began.
    AttachAction(allowClickOnBlocker);
}

void BattlePassFTUEController::AttachAction(bool allowClickOnBlocker) {
    if (!_btnComp || !_actionForClicking)
        return;
    // The button and the subscription id are kept so that OnElementClicked can take off this one
    // action and leave the button's other listeners, such as a tile's own claim, in place.
    m_attachedButton = _btnComp;
    m_attachedAction =
        ButtonUtils::GetButtonDoubleClickProtection(*_btnComp).AddButtonClickedAction(
            _actionForClicking);
    // No id is kept for the dark area, because OnElementClicked drops its actions all together.
    if (allowClickOnBlocker && _interActionBlockerButton)
        ButtonUtils::GetButtonDoubleClickProtection(*_interActionBlockerButton)
            .AddButtonClickedAction(_actionForClicking);
}

void BattlePassFTUEController::OnElementClicked(std::function<void()> onComplete,
                                                engine::Component* element,
                                                engine::Transform* parent, engine::Button* button) {
    if (element == nullptr || button == nullptr || !_actionForClicking) {
        BlockInteractions(false);
        return;
    }
    // A null parent means none was recorded at the expected index; the element then stays where it
    // is.
    if (parent != nullptr)
        element->Transform().SetParent(parent, engine::KeepWorld::Yes);
    if (m_attachedButton && m_attachedButton.Get() == button)
        ButtonUtils::GetButtonDoubleClickProtection(*button).RemoveButtonClickedAction(
            m_attachedAction);
    m_attachedButton = {};
    m_attachedAction = {};
    if (_interActionBlockerButton)
        ButtonUtils::GetButtonDoubleClickProtection(*_interActionBlockerButton)
            .RemoveAllOtherListeners();
    // Cleared before onComplete runs, because onComplete may start the next step, which fills the
    // same fields. Clearing them afterwards would wipe out that new step.
    _element = {};
    _btnComp = {};
    FireNext();
    if (onComplete)
        onComplete();
}

void BattlePassFTUEController::StartFirstStep() {
    BattlePassTierStepView* free = FirstStageElement(0);
    if (free == nullptr) {
        BlockInteractions(false);
        return;
    }
    // It looks ready to press while the overlay comes in; the animation
    // event makes it pressable.
    engine::Button* claim = free->GetClaimButtonComponent();
    if (claim != nullptr) {
        // A button that is not interactable is drawn in its disabled color, so that color is set
        // to the normal one before the button is switched off.
        engine::ColorBlock colors = claim->Colors();
        colors.DisabledColor = colors.NormalColor;
        claim->SetColors(colors);
        claim->SetInteractable(false);
    }
    // The tile's own claim listener stays: the tap also claims the prize.
    StartNewStep(
        free, claim, [this] { OnFirstStepButtonClicked(); }, _firstStepExitAnimationClip.length,
        false);
}

void BattlePassFTUEController::OnFirstStepButtonClicked() {
    // Index 0 is the free tile's parent, recorded first by SetElementsAndParents.
    engine::Transform* parent = _elementsParents.empty() ? nullptr : _elementsParents[0].Get();
    OnElementClicked([this] { StartSecondStep(); }, _element.Get(), parent, _btnComp.Get());
}

void BattlePassFTUEController::StartSecondStep() {
    if (!_progressBar) {
        BlockInteractions(false);
        return;
    }
    // The dark area stays off until the animation event turns it on, so an early tap there cannot
    // end the step.
    if (_interActionBlockerButton)
        _interActionBlockerButton->SetInteractable(false);
    // A tap on the bar belongs to the tutorial during this step, so the tooltip is held back until
    // OnSecondStepButtonClicked allows it again. Other kinds of bar fail the cast and are left
    // alone.
    if (auto* popupBar = dynamic_cast<BattlePassPopupProgressBarWithLevelView*>(_progressBar.Get()))
        popupBar->SetIsToolTipAllowed(false);
    StartNewStep(
        _progressBar.Get(), _progressBar->GetButtonComponent(),
        [this] { OnSecondStepButtonClicked(); }, _firstStepExitAnimationClip.length, true);
}

void BattlePassFTUEController::OnSecondStepButtonClicked() {
    // The bar's parent follows those of the two tiles, so it exists only when more than two were
    // recorded.
    engine::Transform* parent = _elementsParents.size() > 2 ? _elementsParents[2].Get() : nullptr;
    OnElementClicked(
        [this] {
            engine::Forget(Run(&BattlePassFTUEController::StartThirdStep, this),
                           "BattlePassFTUEController.StartThirdStep");
        },
        _element.Get(), parent, _btnComp.Get());
    if (auto* popupBar = dynamic_cast<BattlePassPopupProgressBarWithLevelView*>(_progressBar.Get()))
        popupBar->SetIsToolTipAllowed(true);
}

engine::Task<void> BattlePassFTUEController::StartThirdStep() {
    BattlePassModel& model = BattlePassModel::Instance();
    // Removing before adding keeps a single subscription even if this step is started twice; two
    // would start step 4 twice.
    model.OnMinorPopupClosed.Remove(this, &BattlePassFTUEController::ThirdStepEnded);
    model.OnMinorPopupClosed.Add(this, &BattlePassFTUEController::ThirdStepEnded);
    // The how-to-play popup waits for the length of the bar's exit clip, so that it does not cover
    // the animation.
    auto wait = engine::Delay(engine::Seconds(_progressBarExitAnimationClip.length));
    co_await wait;
    if (PopupGone())
        co_return;
    if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance()) {
        auto open = controller->OpenHowToPlayPopup(QuarloPopupAddMode::ShowImmediatelyOverCurrent);
        // Step 4 does not follow from this await; it is started by ThirdStepEnded.
        co_await open;
    }
}

void BattlePassFTUEController::ThirdStepEnded() {
    // The handler works once: without this removal, each minor popup closed later would start step
    // 4 again.
    BattlePassModel::Instance().OnMinorPopupClosed.Remove(
        this, &BattlePassFTUEController::ThirdStepEnded);
    if (PopupGone())
        return;
    // OnElementClicked does not run for step 3, so its closing trigger is fired here. StartNewStep
    // fires another in the same frame, which FireNext keeps apart.
    FireNext();
    StartFourthStep();
}

void BattlePassFTUEController::StartFourthStep() {
    BattlePassTierStepView* premium = FirstStageElement(1);
    if (premium == nullptr) {
        BlockInteractions(false);
        return;
    }
    // Its tap is the tutorial's alone until the offer has been made.
    engine::Button* claim = premium->GetClaimButtonComponent();
    if (claim != nullptr) {
        claim->SetInteractable(false);
        claim->OnClick().Reset();
    }
    StartNewStep(
        premium, claim,
        [this] {
            engine::Forget(Run(&BattlePassFTUEController::OnFourthStepButtonClicked, this),
                           "BattlePassFTUEController.OnFourthStepButtonClicked");
        },
        0, true);
}

engine::Task<void> BattlePassFTUEController::OnFourthStepButtonClicked() {
    // Held as a Ref and tested again after the waits, since the tile can be destroyed while the
    // offer is open.
    engine::Ref<BattlePassTierStepView> premium(FirstStageElement(1));
    try {
        engine::Transform* parent =
            _elementsParents.size() > 1 ? _elementsParents[1].Get() : nullptr;
        // The continuation is empty because no step follows; the rest of the work goes on in this
        // task.
        OnElementClicked({}, _element.Get(), parent, _btnComp.Get());
        auto wait = engine::Delay(engine::Seconds(DELAY_BEFORE_OPENING_PURCHASE));
        co_await wait;
        if (PopupGone())
            co_return;
        if (QuarloBattlePassController* controller = QuarloBattlePassController::Instance()) {
            auto offer =
                controller->OpenPassActivatePopup(QuarloPopupAddMode::ShowImmediatelyOverCurrent);
            co_await offer;
        }
        // Step 4 emptied the claim button's click event, so the tile's own claim becomes the
        // action that is attached again at the end.
        if (premium)
            _actionForClicking = [premium] {
                if (premium)
                    premium->ClaimButtonClicked();
            };
    } catch (const std::exception& failure) {
        QuarloLogger::ErrorFormat("Failed to run fourth battle pass step, {0}",
                                  std::string(failure.what()));
    }
    // Reached after a logged failure as well, so a failed offer does not leave the popup blocked.
    BlockInteractions(false);
    if (premium && _actionForClicking) {
        if (engine::Button* claim = premium->GetClaimButtonComponent())
            ButtonUtils::GetButtonDoubleClickProtection(*claim).AddButtonClickedAction(
                _actionForClicking);
    }
}
