/*
 * Drives the booster bar by setting triggers on one animator and passing each request on to the
 * button, overlay, tutorial or throw component. Each of these is held in a Ref and fetched again
 * at the point of use, and a null one is passed over or answered with a fallback. Bar data enters
 * through UpdateView and flows to the button, then the tutorial, then the overlay. Several awaited
 * methods are thin wrappers that start a private coroutine through Run. The redraw and CloseFTUE
 * share _wasFtueConsumed, which keeps a closed tutorial's free panel from being played again.
 */
#include "gondel/lobby/boosters/PlayerSuperCubeView.h"

#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "gondel/lobby/boosters/BoostersFtueView.h"
#include "gondel/lobby/boosters/BoostersOverlayView.h"
#include "gondel/lobby/boosters/BoostersThrowCard.h"
#include "gondel/lobby/boosters/SuperCubeButtonView.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"

namespace {

// Whole milliseconds, truncated, as every clip wait of the bar counts them.
engine::Duration ClipWait(float seconds) {
    // The product is cut, not rounded: a clip of 0.29 s gives 289 ms, because the nearest float
    // lies just below 0.29. Widening to double first keeps the multiplication from adding a float
    // rounding of its own.
    return engine::Milliseconds(static_cast<int64_t>(static_cast<double>(seconds) * 1000.0));
}

// Gives the delay as an engine::Task<void>, the form in which CanceledOverlayTask hands it to
// TaskUtils::DoTask.
engine::Task<void> Wait(engine::Duration duration) {
    co_await engine::Delay(duration);
}

}  // namespace

void PlayerSuperCubeView::Start() {
    SetTrigger(BUTTON_INVENTORY_ENTRY_HASH);
}

// Nothing is taken from the context; the bar gets its data through UpdateView.
void PlayerSuperCubeView::InitializeView(const std::any& /*context*/) {}

void PlayerSuperCubeView::UpdateView(const std::any& obj) {
    std::shared_ptr<BoosterBarData> data;
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches the
    // exact stored type only, so a record stored as a shared_ptr<DTO> needs the second branch,
    // where the dynamic cast yields null for any other kind of record.
    if (const auto* status = std::any_cast<std::shared_ptr<BoosterBarData>>(&obj))
        data = *status;
    else if (const auto* record = std::any_cast<std::shared_ptr<DTO>>(&obj))
        data = std::dynamic_pointer_cast<BoosterBarData>(*record);
    // Catches an unknown type, a record of another kind and an empty pointer alike.
    if (data == nullptr)
        return;
    // The redraw is started but not awaited, so UpdateView can return before the button, tutorial
    // and overlay are up to date.
    engine::Forget(UpdateElements(std::move(data)), "PlayerSuperCubeView.UpdateElements");
}

void PlayerSuperCubeView::SetTrigger(int32_t hash) {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(hash);
}

void PlayerSuperCubeView::PlayState(const char* state) {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr)
        return;
    // The state is played on the layer that has it.
    const int32_t hash = engine::AnimatorHash(state);
    // The lowest layer that has the state wins, and the search stops there, so the state is played
    // on one layer even if several have it.
    for (int layer = 0; layer < animator->LayerCount(); ++layer)
        if (animator->HasState(layer, hash)) {
            animator->Play(hash, layer);
            return;
        }
    // Reached when no layer has the state; the choice is then left to the animator, by name.
    animator->Play(state);
}

// --- redraw ------------------------------------------------------------------

engine::Task<void> PlayerSuperCubeView::UpdateElements(std::shared_ptr<BoosterBarData> data) {
    return Run(&PlayerSuperCubeView::UpdateElementsTask, this, std::move(data));
}

engine::Task<void> PlayerSuperCubeView::UpdateElementsTask(std::shared_ptr<BoosterBarData> data) {
    if (data == nullptr)
        co_return;
    // The button's redraw is awaited first, so the free panel and the overlay's next card follow
    // it.
    if (SuperCubeButtonView* button = _buttonView.Get())
        co_await button->SetButtonView(data);
    // The tutorial and its flag are read after the await, so a CloseFTUE that ran during the
    // button's redraw still keeps the panel hidden. Until then, each redraw with a full bar plays
    // the panel again.
    if (BoostersFtueView* ftue = _boostersFtueView.Get();
        ftue != nullptr && data->IsBoosterBarFull() && !_wasFtueConsumed) {
        PlayState(SHOW_FREE_PANEL);
        ftue->BoosterDataArrived();
    }
    if (BoostersOverlayView* overlay = _overlayView.Get())
        overlay->SetOverlayCard(*data);
}

// --- overlay -----------------------------------------------------------------

void PlayerSuperCubeView::BoostersRequestButtonClicked() {
    SetTrigger(BUTTON_CLICK_HASH);
    // ShowOverlay is not awaited: the click returns while the overlay is still opening.
    if (BoostersOverlayView* overlay = _overlayView.Get())
        engine::Forget(overlay->ShowOverlay(), "BoostersOverlayView.ShowOverlay");
}

void PlayerSuperCubeView::CardRequested(
    BaseCardPresenter* card, std::shared_ptr<engine::TaskCompletionSource<void>> source) {
    SetTrigger(REMOVE_CANCEL_HASH);
    BoostersOverlayView* overlay = _overlayView.Get();
    if (overlay == nullptr) {
        // Nothing to fly to: the swap must not wait for ever.
        if (source != nullptr)
            source->TrySetResult();
        return;
    }
    overlay->OnOverlayClose();
    // The source is moved into the overlay's task, so on this path completing it is the overlay's
    // duty; nothing here touches it afterwards.
    engine::Forget(overlay->CardRequested(card, std::move(source)),
                   "BoostersOverlayView.CardRequested");
}

engine::Task<void> PlayerSuperCubeView::ShowChosenCard() {
    return Run(&PlayerSuperCubeView::ShowChosenCardTask, this);
}

engine::Task<void> PlayerSuperCubeView::ShowChosenCardTask() {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(CARD_SWITCH_SOUND);
    SetTrigger(OVERLAY_RECEIVE_BOOSTER_HASH);
    // One frame passes between setting the trigger and starting the clip's wait, so a clip of 1.5
    // s keeps the caller for that frame and then 1500 ms.
    co_await engine::NextFrame();
    co_await engine::Delay(ClipWait(_getBoostersAnimationClip.length));
}

// Despite its name this does not call UpdateElements: it closes the overlay, sets the trigger and
// clears the dividers' colour, and new data must still come through UpdateView.
void PlayerSuperCubeView::CloseOverlayAndUpdateElements() {
    if (BoostersOverlayView* overlay = _overlayView.Get())
        overlay->OnOverlayClose();
    SetTrigger(OVERLAY_CLOSE_UPDATE_ELEMENTS_HASH);
    if (SuperCubeButtonView* button = _buttonView.Get())
        button->ClearDividersColor();
}

BaseCardPresenter* PlayerSuperCubeView::GetChosenBoosterMVP() const {
    BoostersOverlayView* overlay = _overlayView.Get();
    return overlay != nullptr ? overlay->GetBoosterBaseCardPresenter() : nullptr;
}

engine::Task<void> PlayerSuperCubeView::MoveChosenToDeck(
    std::pair<engine::Vector3, engine::Vector3> pose, BaseCardPresenter* card) {
    if (card == nullptr)
        co_return;
    const engine::Duration duration = engine::Seconds(CARD_MOVE_DURATION);
    engine::Transform& moved = card->Transform();
    engine::Tweens::LocalMove(moved, pose.first, duration).SetEase(engine::Ease::OutExpo);
    engine::Tween turn = engine::Tweens::LocalRotate(moved, pose.second, duration);
    turn.SetEase(engine::Ease::OutExpo);
    // Move and rotation start together with the same duration and ease, so awaiting the rotation
    // alone covers both.
    co_await turn.Completion();
}

engine::Task<void> PlayerSuperCubeView::CanceledOverlay() {
    return Run(&PlayerSuperCubeView::CanceledOverlayTask, this);
}

engine::Task<void> PlayerSuperCubeView::CanceledOverlayTask() {
    if (BoostersOverlayView* overlay = _overlayView.Get())
        overlay->OnOverlayClose();
    // A state that never ends (or no animator) gives up after the time-out and
    // cancels all the same, so that the hand and the button come back. The
    // wait is this view's own task, so it never outlives the view.
    engine::Task<bool> ended = engine::WaitUntil(
        [this] {
            // Only layer 0 is looked at. A normalized time of 0.4 keeps waiting, 1.02 counts as
            // ended, and a missing animator ends the wait at once.
            engine::Animator* animator = _animator.Get();
            return animator == nullptr || animator->GetCurrentStateInfo(0).NormalizedTime() > 1;
        },
        {}, engine::Seconds(TIMEOUT_FOR_CANCEL_TRIGGER));
    // The bool is not used: an ended state and a time-out both go on to the cancel trigger.
    co_await ended;
    SetTrigger(OVERLAY_CANCEL_HASH);
    co_await TaskUtils::DoTask(Wait(engine::Seconds(_cancelOverlayAnimationClip.length)),
                               "Delay(_cancelOverlayAnimationClip.length)", TaskType::Delay);
}

void PlayerSuperCubeView::Reconnect(const std::shared_ptr<BoosterBarStatusCommandDTO>& record) {
    SetTrigger(OVERLAY_CLOSE_HASH);
    if (SuperCubeButtonView* button = _buttonView.Get())
        button->Reconnect(record);
}

void PlayerSuperCubeView::SetButtonLockState(bool shouldAllowClick) {
    if (SuperCubeButtonView* button = _buttonView.Get())
        button->SetInteractiveByTurn(shouldAllowClick);
}

bool PlayerSuperCubeView::IsOverlayShowing() const {
    BoostersOverlayView* overlay = _overlayView.Get();
    return overlay != nullptr && overlay->GameObject().ActiveInHierarchy();
}

// --- throw -------------------------------------------------------------------

BaseCardPresenter* PlayerSuperCubeView::GetCardToThrow() {
    BoostersThrowCard* thrower = throwCard.Get();
    return thrower != nullptr ? thrower->ProvideCardGOToThrow() : nullptr;
}

engine::Task<void> PlayerSuperCubeView::ThrowCardStraightAway(BaseCardPresenter* card,
                                                              std::string generatedBooster) {
    // The card is wrapped in a Ref because ThrowTask waits a frame before using it; it is looked
    // up again after the wait instead of being kept as a raw pointer.
    return Run(&PlayerSuperCubeView::ThrowTask, this, engine::Ref<BaseCardPresenter>(card),
               std::move(generatedBooster));
}

engine::Task<void> PlayerSuperCubeView::ThrowTask(engine::Ref<BaseCardPresenter> card,
                                                  std::string generatedBooster) {
    SetTrigger(PLAY_BOOSTER_V2_HASH);
    co_await engine::NextFrame();
    BoostersThrowCard* thrower = throwCard.Get();
    // Ends the task normally after the log line, so a caller awaiting the throw goes on.
    if (thrower == nullptr) {
        DebugLogUtils::Log("PlayerSuperCubeView: no throw component, the booster is not thrown",
                           LoggingLevel::Error);
        co_return;
    }
    co_await TaskUtils::DoTask(
        thrower->ThrowCard(_animator.Get(), card.Get(), std::move(generatedBooster),
                           BoostersThrowCard::BOOSTERS_V2_ANIMATOR_LAYER_NAME, {}),
        "throwCard.ThrowCard", TaskType::General);
}

// --- button pass-throughs ----------------------------------------------------

void PlayerSuperCubeView::PlusButtonClicked(bool isClient) {
    if (SuperCubeButtonView* button = _buttonView.Get())
        button->PlusButtonClicked(isClient);
}

engine::Task<SuperCubeInventoryView::ClickAnswer>
PlayerSuperCubeView::PlusButtonClickedThroughBoosterBtn() {
    SuperCubeButtonView* button = _buttonView.Get();
    // Without a button the caller still gets an answer: false, with no purchase method.
    if (button == nullptr)
        co_return SuperCubeInventoryView::ClickAnswer{false, BoosterPurchaseMethod::None};
    co_return co_await button->PlusButtonClickedThroughBoosterBtn();
}

void PlayerSuperCubeView::OnInsufficientShow() {
    if (SuperCubeButtonView* button = _buttonView.Get())
        button->OnShowInsufficient();
}

// Only the button is cleared; this view's tutorial reference and consumed flag stay as they are.
void PlayerSuperCubeView::Clear() {
    if (SuperCubeButtonView* button = _buttonView.Get())
        button->Clear();
}

// --- tutorial ----------------------------------------------------------------

void PlayerSuperCubeView::BoosterFtueRequested(
    const std::shared_ptr<engine::Template>& ftueTemplate) {
    // A tutorial that already exists is kept and the new template ignored.
    if (_boostersFtueView || ftueTemplate == nullptr)
        return;
    engine::GameObject* made = ftueTemplate->Instantiate(_boostersFTUEContainer.Get());
    if (made == nullptr)
        return;
    made->Transform().SetAsLastSibling();
    auto* ftue = made->GetComponent<BoostersFtueView>();
    // The reference is still unset here, so after the unusable object is destroyed a later request
    // can try another template.
    if (ftue == nullptr) {
        engine::Destroy(made);
        return;
    }
    _boostersFtueView = engine::Ref<BoostersFtueView>(ftue);
    ftue->InitBoostersFtue(_boostersContainer.Get(), _viewDirectorGetBoostersRect.Get());
}

// The holder is read only when BoosterFtueRequested sets up the tutorial, so it must be set before
// that call; a later change does not reach an existing tutorial.
void PlayerSuperCubeView::SetBoostersHolder(engine::Transform* holder) {
    _viewDirectorGetBoostersRect = engine::Ref<engine::Transform>(holder);
}

void PlayerSuperCubeView::CloseFTUE() {
    // Set even when no tutorial exists, and nothing in this class sets it back, so the free panel
    // stays off in later redraws.
    _wasFtueConsumed = true;
    PlayState(EXIT_FREE_PANEL);
    if (BoostersFtueView* ftue = _boostersFtueView.Get())
        ftue->CloseFtue();
}
