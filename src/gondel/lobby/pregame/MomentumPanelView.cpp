/*
 * Shows the momentum panel in two stages: first the streak the player saw last, then an animated
 * change to the current one. Init picks the no-data, locked or unlocked look, and only the
 * unlocked one reads and rewrites the stored streak. SetLastSeenView draws the old value, and
 * after a delay SetToUpdatedView moves the bar and fires the animator trigger that fits the
 * momentum state. Created must run before Init, because the trigger hashes it computes are what
 * TriggerAnimation compares and sets. Follow-up animations are started without being awaited, so
 * Init doesn't wait for them.
 */
#include "gondel/lobby/pregame/MomentumPanelView.h"

#include "cardgame/services/TaskUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SetShown.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/pregame/PreGameController.h"
#include "gondel/lobby/pregame/PreGamePopupProgressBarView.h"
#include "gondel/lobby/root/GondelManager.h"
#include "gondel/rules/phases/MomentumModel.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/locator/QO.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "ui/QuarloPopupsManager.h"

namespace {

void PlaySound(const char* clip, bool loop = false) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(clip, loop);
}

engine::Task<void> Wait(engine::Duration duration) {
    co_await engine::Delay(duration);
}

}  // namespace

void MomentumPanelView::Created() {
    _activeTrigger = engine::Animator::StringToHash(ACTIVE_KEY);
    _inActiveTrigger = engine::Animator::StringToHash(IN_ACTIVE_KEY);
}

// The id comes first and keeps the players of one device apart: user 42 gets
// "42lastSeenStringKey".
std::string MomentumPanelView::LastSeenWinStreakKey() {
    const QuarloPlatformUserModel* user = QO::M().User();
    return std::to_string(user != nullptr ? user->GetID() : 0) + LAST_SEEN_WIN_STREAK_KEY;
}

engine::Task<void> MomentumPanelView::Init() {
    return Run(&MomentumPanelView::InitBody, this);
}

engine::Task<void> MomentumPanelView::InitBody() {
    GondelManager* root = GondelManager::Instance();
    PreGameController* controller = root != nullptr ? root->PreGameController() : nullptr;
    std::shared_ptr<MomentumModel> model =
        controller != nullptr ? controller->MomentumModel() : nullptr;
    // A missing root, controller or model and the state N all end in the same no-data look. The
    // info button is hidden up front and comes back only once the panel is known to be unlocked.
    const bool noData = model == nullptr || model->MomentumState() == MomentumState::N;
    SetShown(_noDataView, noData);
    SetShown(_infoButtonObject, false);
    if (noData) {
        QuarloLogger::Error("Init momentum panel failed - PreGameBoostersModel in null");
        co_return;
    }
    const bool locked = model->MomentumState() == MomentumState::L;
    SetShown(_lockedView, locked);
    if (engine::Text* level = _lockLevelText.Get()) {
        // A minimum level of 12 gives "Level 12"; if formatting yields no value, the text becomes
        // empty.
        const std::string args[] = {std::to_string(model->MinLevel())};
        level->SetText(CompositeFormat::Format(MOMENTUM_LOCKED, args).value_or(""));
    }
    if (locked)
        co_return;
    SetShown(_infoButtonObject, true);
    // Stored before any animation: a popup closed mid-animation still counts
    // as seen.
    engine::KeyValueStore& store = engine::Prefs::Store();
    const std::string key = LastSeenWinStreakKey();
    // Has to be read before the next line overwrites it, since the old value is the starting point
    // of the animation.
    const int32_t lastWinStreak = store.GetInt(key, -1);
    store.SetInt(key, model->WinStreak());
    // Owned by the panel: a popup closed meanwhile must not resume it.
    co_await Run(&MomentumPanelView::SetLastSeenView, this, model, lastWinStreak);
    // With 2 stored and a current streak of 3 the change is animated; with 3 and 3, or on a first
    // showing (-1), the look already set is final.
    if (lastWinStreak == -1 || lastWinStreak == model->WinStreak())
        co_return;
    engine::Forget(Run(&MomentumPanelView::AnimateStreakChange, this, model, lastWinStreak),
                   "MomentumPanelView.AnimateStreakChange");
}

engine::Task<void> MomentumPanelView::AnimateStreakChange(std::shared_ptr<MomentumModel> model,
                                                          int32_t lastWinStreak) {
    co_await TaskUtils::DoTask(Wait(engine::Seconds(static_cast<double>(_popupEntryAnimDelay))),
                               "Animation delay", TaskType::Animation);
    engine::Forget(Run(&MomentumPanelView::SetToUpdatedView, this, model, lastWinStreak),
                   "MomentumPanelView.SetToUpdatedView");
}

engine::Task<void> MomentumPanelView::SetLastSeenView(std::shared_ptr<MomentumModel> model,
                                                      int32_t lastWinStreak) {
    // The parameter is a copy, so replacing -1 here leaves InitBody's own value at -1, and
    // InitBody still stops before the change animation.
    if (lastWinStreak == -1) {
        // A first showing has nothing to animate from: it shows the current
        // streak at once (from 0 it would stay at 0).
        lastWinStreak = model->WinStreak();
        engine::Forget(Run(&MomentumPanelView::OpenInfoPopup, this),
                       "MomentumPanelView.OpenInfoPopup");
    }
    const float threshold = static_cast<float>(model->WinsThreshold());
    // The last seen streak is passed as the bar's new value, so the bar stands at the old streak
    // until SetToUpdatedView supplies the current one.
    engine::Forget(UpdateProgressBar(threshold, static_cast<float>(lastWinStreak), -1),
                   "MomentumPanelView.UpdateProgressBar");
    // The look follows the old streak, not the model's state: with a threshold of 3, a last seen 2
    // shows the in-progress view and 3 shows the active one, even if the streak has since been
    // reset.
    const bool inProgress = lastWinStreak < model->WinsThreshold();
    SetShown(_inActiveView, inProgress);
    SetShown(_activeView, !inProgress);
    co_await TaskUtils::DoTask(engine::NextFrame(), "next frame", TaskType::None);
    engine::Forget(TriggerAnimation(inProgress ? _inActiveTrigger : _activeTrigger),
                   "MomentumPanelView.TriggerAnimation");
}

engine::Task<void> MomentumPanelView::SetToUpdatedView(std::shared_ptr<MomentumModel> model,
                                                       int32_t lastWinStreak) {
    const float threshold = static_cast<float>(model->WinsThreshold());
    const float streak = static_cast<float>(model->WinStreak());
    const float last = static_cast<float>(lastWinStreak);
    switch (model->MomentumState()) {
        case MomentumState::I:
            // With a threshold of 3, going from 1 to 2 plays the filling sound and moves the bar
            // at once. Going from 3 to 0 plays the emptying sound and waits for the in-progress
            // animation before the bar moves.
            if (lastWinStreak != model->WinsThreshold()) {
                PlaySound(FILLING_UP_SOUND);
            } else {
                // A full bar seen before: the momentum was spent.
                PlaySound(EMPTYING_SOUND);
                co_await TaskUtils::DoTask(TriggerAnimation(_inActiveTrigger),
                                           "Start momentum animation", TaskType::Animation);
            }
            engine::Forget(UpdateProgressBarWithHaptic(threshold, streak, last),
                           "MomentumPanelView.UpdateProgressBarWithHaptic");
            break;
        case MomentumState::A: {
            // Looped so that the sound lasts as long as the fill. The bar is awaited for the same
            // reason: the stop, the full sound and the active trigger must come after it has
            // finished.
            PlaySound(FILLING_UP_SOUND, true);
            co_await TaskUtils::DoTask(UpdateProgressBarWithHaptic(threshold, streak, last),
                                       "Momentum progress bar animation", TaskType::Animation);
            if (QuarloAudioController* audio = QO::C().Audio())
                audio->StopSoundClip(FILLING_UP_SOUND);
            PlaySound(FULL_SOUND);
            engine::Forget(TriggerAnimation(_activeTrigger), "MomentumPanelView.TriggerAnimation");
            break;
        }
        default:
            break;
    }
}

// The haptic fires once, before the bar starts to move, not along with its progress.
engine::Task<void> MomentumPanelView::UpdateProgressBarWithHaptic(float maxValue, float newValue,
                                                                  float lastSeenValue) {
    QO::C().Haptics().PlayPreset(HapticPresetKind::Selection, HapticPresetKind::MediumImpact);
    co_await TaskUtils::DoTask(UpdateProgressBar(maxValue, newValue, lastSeenValue),
                               "Init momentum progress bar animation", TaskType::Animation);
}

engine::Task<void> MomentumPanelView::UpdateProgressBar(float maxValue, float newValue,
                                                        float lastSeenValue) {
    PreGamePopupProgressBarView* bar = _winStreakProgressBar.Get();
    if (bar == nullptr)
        co_return;
    co_await TaskUtils::DoTask(bar->Init(maxValue, newValue, lastSeenValue),
                               "Init momentum progress bar animation", TaskType::Animation);
}

engine::Task<void> MomentumPanelView::TriggerAnimation(int32_t trigger) {
    return Run(&MomentumPanelView::TriggerAnimationBody, this, trigger);
}

engine::Task<void> MomentumPanelView::TriggerAnimationBody(int32_t trigger) {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr)
        co_return;
    // A trigger stays set until a transition consumes it, so the opposite one is cleared first; a
    // leftover could otherwise pull the animator back into the other look.
    animator->ResetTrigger(trigger == _activeTrigger ? _inActiveTrigger : _activeTrigger);
    animator->SetTrigger(trigger);
    // The animator needs a frame to act on the trigger; read right away, the state's length would
    // still be that of the previous animation.
    co_await TaskUtils::DoTask(engine::NextFrame(), "next frame", TaskType::None);
    float length = 0;
    // Fetched again because the animator may have gone during the frame's wait; the length then
    // stays 0 and so does the wait below.
    if (engine::Animator* live = _animator.Get())
        length = live->GetCurrentStateInfo(0).Length();
    co_await TaskUtils::DoTask(Wait(engine::Seconds(static_cast<double>(length))),
                               "wait for momentum panel animation", TaskType::Animation);
}

void MomentumPanelView::InfoButtonClicked() {
    QO::C().Haptics().PlayPreset(HapticPresetKind::Selection, HapticPresetKind::SoftImpact);
    PlaySound(INFO_BUTTON_CLICK_SOUND);
    engine::Forget(Run(&MomentumPanelView::OpenInfoPopup, this), "MomentumPanelView.OpenInfoPopup");
}

// Shared by the info button and the first showing; without a popups manager it ends without
// opening anything.
engine::Task<void> MomentumPanelView::OpenInfoPopup() {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr)
        co_return;
    co_await TaskUtils::DoTask(
        popups->CreatePopup(INFO_POPUP_KEY, QuarloPopupAddMode::ShowImmediatelyOverCurrent, true,
                            true, false, false, false),
        "Open info popup", TaskType::None);
}
