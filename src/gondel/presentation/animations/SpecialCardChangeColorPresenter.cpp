/*
 * Connects the change-colour overlay and the hand's card taps to one class-wide event that carries
 * the chosen letter. A button press arrives through the view's event and goes straight to
 * PlayerPickedColor; a tapped card goes through ClientCardChosen, which checks its colour, maps it
 * with ChosenColor and triggers the overlay's animation first. Subclasses change the accepted and
 * reported letters by overriding those two checks. The opponent's pick bypasses these events and
 * is only played by the view.
 */
#include "gondel/presentation/animations/SpecialCardChangeColorPresenter.h"

#include <chrono>
#include <memory>

#include "cardgame/animations/AnimationUtils.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Waits.h"
#include "platform/common/GeneralUtilities.h"

namespace {
// Serves only as a template argument: it makes this WorldScoped type distinct from one holding
// another Event<std::string>.
struct ChoseColorTag {};
}  // namespace

engine::Event<std::string>& SpecialCardChangeColorPresenter::OnPlayerChoseColor() {
    return engine::WorldScoped<engine::Event<std::string>, ChoseColorTag>::GetOrCreate();
}

void SpecialCardChangeColorPresenter::InitModel() {
    Model = std::make_shared<SpecialCardChangeColorModel>();
}

void SpecialCardChangeColorPresenter::Destroyed() {
    SpecialCardPresenter::Destroyed();
    if (SpecialCardChangeColorView* view = GondelChangeColorView())
        view->OnPlayerPickedColor.Remove(this, &SpecialCardChangeColorPresenter::PlayerPickedColor);
    // This event belongs to the class, not to one card, so it can outlive this presenter and must
    // not keep a handler to it.
    BaseCardPresenter::OnStaticCardInteractedStatic().Remove(
        this, &SpecialCardChangeColorPresenter::ClientCardChosen);
}

void SpecialCardChangeColorPresenter::InitClientFlow() {
    if (SpecialCardChangeColorView* view = GondelChangeColorView())
        view->OnPlayerPickedColor.Resubscribe(this,
                                              &SpecialCardChangeColorPresenter::PlayerPickedColor);
    BaseCardPresenter::OnStaticCardInteractedStatic().Resubscribe(
        this, &SpecialCardChangeColorPresenter::ClientCardChosen);
    PlayClientAnimationFlow();
}

void SpecialCardChangeColorPresenter::PlayClientAnimationFlow() {
    SpecialCardChangeColorView* view = GondelChangeColorView();
    if (view == nullptr)
        return;
    // The wrap mode comes first because it may give the animator a new controller; the idle flag
    // and the start trigger are then set on the controller that will play.
    view->SetIdleAnimationWrapMode(engine::ClipWrapMode::Loop);
    view->AllowIdleAnimation();
    view->PlayStartAnimation();
}

void SpecialCardChangeColorPresenter::DisableButtons() {
    if (SpecialCardChangeColorView* view = GondelChangeColorView())
        view->DisableButtons();
}

void SpecialCardChangeColorPresenter::PlayerPickedColor(std::string color) {
    auto& chose = OnPlayerChoseColor();
    if (chose.Count() > 0)
        chose.Invoke(color);
}

bool SpecialCardChangeColorPresenter::IsBadColorChosen(const std::string& color) const {
    return !(color == "G" || color == "R" || color == "Y" || color == "B");
}

// Ends the client's pick with a tapped card. A card without a usable colour is ignored before any
// state changes, so the player can still tap another card or press a button.
void SpecialCardChangeColorPresenter::ClientCardChosen(BaseCardPresenter* cardPresenter) {
    const ::Card* card = cardPresenter != nullptr ? cardPresenter->Card() : nullptr;
    if (card == nullptr || IsBadColorChosen(card->Type))
        return;
    const std::string color = ChosenColor(card->Type);
    SpecialCardChangeColorView* view = GondelChangeColorView();
    // Once a card has decided the colour, a button press on the overlay must not report a second
    // one.
    if (view != nullptr)
        view->OnPlayerPickedColor.Remove(this, &SpecialCardChangeColorPresenter::PlayerPickedColor);
    if (_didChooseColor)
        return;
    _didChooseColor = true;
    // The trigger is named after the reported letter, so a subclass that maps "R" to "S" fires
    // "S". It is set before the report, so the animation is already requested when a listener
    // starts waiting for its clip.
    if (view != nullptr)
        if (engine::Animator* animator = view->GetAnimator())
            animator->SetTrigger(color);
    PlayerPickedColor(color);
}

// Waits for the clip's length rather than watching the animator: a clip of 1.25 s gives a delay of
// 1250 ms, and a missing view gives 0.
engine::Task<void> SpecialCardChangeColorPresenter::WaitForColorChosenAnimation() {
    SpecialCardChangeColorView* view = GondelChangeColorView();
    const float length =
        view != nullptr
            ? AnimationUtils::ClipLength(view->GetAnimationChangeColorClip(), view->GetAnimator())
            : 0.0f;
    co_await engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(length)));
}

engine::Task<void> SpecialCardChangeColorPresenter::ShowOppCardPressedAnimation(
    std::string additionalData) {
    SpecialCardChangeColorView* view = GondelChangeColorView();
    if (view == nullptr)
        return engine::CompletedTask();
    return view->PlayCardPressedOppAnimation(std::move(additionalData));
}
