/*
 * Runs a popup's opening and closing as coroutines around its animator. Enabled starts the opening
 * flow and CloseButtonPressed the closing one, both without waiting for them. Each flow sets a
 * trigger, lets a frame pass and then waits for the length of the animator's current state. The
 * popups manager is looked up afresh at each use and may be absent; its count of shown popups
 * decides the extra wait on opening and the last-popup event on closing.
 */
#include "ui/PopupView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/QuarloPopupsManager.h"

namespace {

// The callers pass the animator's own time mode, so that a wait keeps pace with the animation:
// with an unscaled animator both go on while game time is slowed or stopped.
engine::Task<void> WaitSeconds(float seconds, bool unscaled) {
    co_await engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(seconds)), {},
                           unscaled ? engine::TimeSource::Unscaled : engine::TimeSource::Scaled);
}

void PlayFeedback(const char* sound) {
    QO::C().Haptics().PlayPreset(HapticPresetKind::LightImpact);
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(sound);
}

QuarloPopupsManager* Manager() {
    return QO::C().Find<QuarloPopupsManager>();
}

}  // namespace

engine::GameObject* PopupView::PopupObject() const {
    return &const_cast<PopupView*>(this)->GameObject();
}

engine::GameObject* PopupView::RootObject() const {
    return PopupObject();
}

void PopupView::Close() {
    CloseButtonPressed();
}

void PopupView::Created() {
    animator = engine::Ref<engine::Animator>(GameObject().GetComponent<engine::Animator>());
}

void PopupView::Enabled() {
    if (animator)
        animator->Update(engine::Duration::zero());
    // OpenBody returns at once while this flag is set. Clearing it lets a popup that was disabled
    // in mid-animation play its entry again when it is next enabled.
    isAnimating = false;
    PlayFeedback("OpenPopup");
    engine::Forget(OpenPopupAnimation(), "PopupView.OpenPopupAnimation");
}

void PopupView::CloseButtonPressed() {
    // A double tap would otherwise run the delegates and the manager's close
    // twice.
    if (m_closing)
        return;
    m_closing = true;
    PlayFeedback("ClosePopup");
    engine::Forget(CloseFlow(), "PopupView.CloseFlow");
}

engine::Task<void> PopupView::OpenPopupAnimation() {
    return Run(&PopupView::OpenBody, this);
}

engine::Task<bool> PopupView::WaitFrameAndCheck(bool unscaled) {
    // This frame outlives the owned flow that awaits it: a popup destroyed
    // meanwhile is seen through the reference, never through `this`.
    engine::Ref<PopupView> self(this);
    co_await WaitSeconds(engine::Time::UnscaledDeltaTime(), unscaled);
    co_return self && self->animator && self->GameObject().ActiveInHierarchy();
}

engine::Task<void> PopupView::OpenBody() {
    // The flag keeps a second call from setting the entry trigger again while the first is still
    // waiting.
    if (!animator || isAnimating)
        co_return;
    const bool unscaled = animator->UpdateMode() == engine::AnimatorUpdateMode::UnscaledTime;
    isAnimating = true;
    // Over an empty queue (the first popup over the lobby) the lobby's own
    // exit animation starts first.
    QuarloPopupsManager* manager = Manager();
    if (manager == nullptr || manager->ShownPopups() == 0)
        co_await WaitSeconds(LOBBY_UI_ANIM_WAITING, unscaled);
    if (!co_await WaitFrameAndCheck(unscaled)) {
        isAnimating = false;
        co_return;
    }
    // Set only after a frame has passed and the popup was found alive, with its animator and
    // active in the scene; otherwise the opening ends here without a trigger.
    animator->SetTrigger(EntryTrigger());
    if (!co_await WaitFrameAndCheck(unscaled)) {
        isAnimating = false;
        co_return;
    }
    // Read only after the wait above, which gives the trigger a frame to take effect. Read sooner,
    // it could be the length of the state before the entry. isAnimating stays true until this wait
    // is over.
    co_await WaitSeconds(animator->GetCurrentStateInfo(0).Length(), unscaled);
    isAnimating = false;
}

engine::Task<void> PopupView::ClosePopupAnimation() {
    return Run(&PopupView::CloseBody, this);
}

engine::Task<void> PopupView::CloseBody() {
    // Without an animator the exit ends at once, and CloseFlowBody goes straight on to AfterClose
    // and the manager.
    if (!animator)
        co_return;
    const bool unscaled = animator->UpdateMode() == engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetTrigger(ANIM_EXIT);
    co_await engine::NextFrame();
    co_await WaitSeconds(engine::Time::UnscaledDeltaTime(), unscaled);
    // The animator may have gone during the two waits, so it is tested again before its state is
    // read.
    if (!animator)
        co_return;
    co_await WaitSeconds(animator->GetCurrentStateInfo(0).Length(), unscaled);
}

engine::Task<void> PopupView::CloseFlow() {
    return Run(&PopupView::CloseFlowBody, this);
}

engine::Task<void> PopupView::CloseFlowBody() {
    try {
        // This popup still counts as shown here, since it is handed back only at the end of the
        // flow. A count of 1 therefore means that it is the last one, and the event fires before
        // the exit animation, not after it.
        if (QuarloPopupsManager* manager = Manager(); manager && manager->ShownPopups() == 1)
            manager->OnLastPopupClosedStart.Invoke();
        co_await ClosePopupAnimation();
        // Runs before the manager is told to close the popup, so the callback still finds the
        // popup in existence.
        if (AfterClose)
            AfterClose();
        CallClosePopupMethod();
    } catch (const std::exception& failure) {
        QuarloLogger::Debug(std::string("Popup close flow ended: ") + failure.what());
    }
}

void PopupView::CallClosePopupMethod() {
    if (QuarloPopupsManager* manager = Manager())
        manager->ClosePopup(this);
}

std::string PopupView::Name() const {
    return PopupObject()->Name();
}

void PopupView::AddContent(engine::GameObject*) {}

engine::GameObject* PopupView::Content() const {
    return m_content.Get();
}

void PopupView::SetContent(engine::GameObject* value) {
    m_content = engine::Ref<engine::GameObject>(value);
}
