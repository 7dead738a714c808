/*
 * Shows the next feature to unlock with a progress bar, and plays the bar's advance when the
 * controller's view flow runs. Enabling draws the last shown state at once; the flow task later
 * compares that record with the current progress, animates the difference and then draws the
 * current state. Drawing also saves the record, so the order of comparing, animating and redrawing
 * matters. When no feature is left and no progress remains to play, the button removes itself and
 * tells its subscribers.
 */
#include "ui/UnlockableFeaturesLobbyButtonView.h"

#include <cmath>
#include <span>
#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

using Self = UnlockableFeaturesLobbyButtonView;

// The unlock handler's overload, for subscribing and unsubscribing it.
constexpr auto kUnlockHandler =
    static_cast<void (Self::*)(const std::string&)>(&Self::CheckIfShouldDisableButton);

}  // namespace

void UnlockableFeaturesLobbyButtonView::Enabled() {
    UnlockableFeaturesController& controller = UnlockableFeaturesController::Instance();
    // Removing first keeps a single subscription however often the button is enabled.
    controller.OnUnlockComplete.Remove(this, kUnlockHandler);
    controller.OnUnlockComplete.Add(this, kUnlockHandler);
    engine::Forget(UpdateView(true), "UnlockableFeaturesLobbyButtonView.UpdateView");
    // Held once however often the button is enabled, so that one flow runs
    // it once.
    const UnlockableFeatureViewTask task(this, &Self::PlayFlowTask);
    controller.RemoveFlowViewTask(task);
    controller.AddFlowViewTask(task);
    SetupButton();
}

// Only the unlock subscription ends here. The flow task stays registered until Destroyed, so a
// flow can still reach a disabled button.
void UnlockableFeaturesLobbyButtonView::Disabled() {
    if (UnlockableFeaturesController* controller = UnlockableFeaturesController::Existing())
        controller->OnUnlockComplete.Remove(this, kUnlockHandler);
}

void UnlockableFeaturesLobbyButtonView::Destroyed() {
    if (_button)
        _button->OnClick().RemoveListener(this, &Self::OnButtonClick);
    // The registered task is found by equality, so a new one built from the same object and method
    // is enough to remove it.
    if (UnlockableFeaturesController* controller = UnlockableFeaturesController::Existing())
        controller->RemoveFlowViewTask(UnlockableFeatureViewTask(this, &Self::PlayFlowTask));
    _fillBarTween.Kill();
}

void UnlockableFeaturesLobbyButtonView::SetupButton() {
    if (!_button)
        return;
    // This clears the listeners added by others too, so anything else that listens to this button
    // must subscribe after Enabled has run.
    _button->OnClick().RemoveAllListeners();
    _button->OnClick().AddListener(this, &Self::OnButtonClick);
}

void UnlockableFeaturesLobbyButtonView::OnButtonClick() {
    engine::Forget(UnlockableFeaturesController::Instance().OpenPlayerJourneyPopup(),
                   "UnlockableFeaturesController.OpenPlayerJourneyPopup");
}

void UnlockableFeaturesLobbyButtonView::AddOnSelfDestroyEvent(
    std::function<void()> onDestroyEvent) {
    OnSelfDestroyEvent.Add(std::move(onDestroyEvent));
}

engine::Task<void> UnlockableFeaturesLobbyButtonView::PlayFlowTask() {
    return UpdateView(false);
}

engine::Task<void> UnlockableFeaturesLobbyButtonView::UpdateView(bool immediate) {
    return Run(&Self::UpdateViewBody, this, immediate);
}

engine::Task<void> UnlockableFeaturesLobbyButtonView::UpdateViewBody(bool immediate) {
    UnlockableFeaturesController& controller = UnlockableFeaturesController::Instance();
    _currentFeatureToUnlock = controller.GetNextFeatureToUnlock(false);
    // Taken by value before any drawing, because InitViewBody overwrites the controller's record.
    const UnlockableFeatureMetaParams meta = controller.GetLastViewedUnlockableFeature();
    std::tie(_relativeProgress, _relativeThreshold) = controller.GetRelativeProgress();
    // Comparing progress alone would miss some unlocks. With features at levels 5, 8 and 12, a
    // player going from level 5 to 8 moves from 0/3 to 0/4: the progress is 0 both times, and only
    // the changed feature reveals the step. IsValid comes first because the last test dereferences
    // the recorded feature.
    const bool shouldShowProgress =
        meta.IsValid() &&
        (meta.LastVisibleProgress != _relativeProgress || !_currentFeatureToUnlock ||
         !(*meta.LastSeenFeatureModel == *_currentFeatureToUnlock));
    // Progress still to be shown keeps the button alive even without a next feature, so that the
    // last unlock can be played.
    if (CheckIfShouldDisableButton(shouldShowProgress))
        co_return;
    // On enable the old record is drawn as it is, even when the player has advanced since, which
    // leaves the difference for the flow to animate. Without a valid record the current values are
    // drawn.
    if (immediate) {
        engine::Forget(InitView(meta.IsValid() ? std::optional(meta) : std::nullopt),
                       "UnlockableFeaturesLobbyButtonView.InitView");
        co_return;
    }
    if (shouldShowProgress) {
        // Awaited so that the bar stands at the old value and threshold before ShowProgress starts
        // filling it.
        co_await InitView(meta);
        co_await ShowProgress(meta);
    }
    // Drawing the current values also saves them, so the next flow finds no difference unless the
    // player advances. Without a next feature InitViewBody returns early and the record stays as
    // it was.
    engine::Forget(InitView(std::nullopt), "UnlockableFeaturesLobbyButtonView.InitView");
}

bool UnlockableFeaturesLobbyButtonView::CheckIfShouldDisableButton(bool shouldShowProgress) {
    // Later calls report the button as removed without repeating the removal, which also stops an
    // UpdateView that comes afterwards.
    if (m_removed)
        return true;
    if (_currentFeatureToUnlock || shouldShowProgress)
        return false;
    m_removed = true;
    if (UnlockableFeaturesController* controller = UnlockableFeaturesController::Existing())
        controller->ResetLastInvisibleUnlockableFeatureState();
    engine::Destroy(&GameObject());
    // The group's layout must stop counting the button in this frame.
    Transform().DetachFromParent();
    // Called last, when the button is already detached, so the group's refresh lays out without
    // it.
    ActionUtilities::SafeInvoke(OnSelfDestroyEvent);
    return true;
}

// Runs once an unlock popup has been queued. The next feature is read afresh, and with false
// passed only its absence removes the button.
void UnlockableFeaturesLobbyButtonView::CheckIfShouldDisableButton(const std::string&) {
    _currentFeatureToUnlock =
        UnlockableFeaturesController::Instance().GetNextFeatureToUnlock(false);
    CheckIfShouldDisableButton(false);
}

engine::Task<void> UnlockableFeaturesLobbyButtonView::InitView(
    std::optional<UnlockableFeatureMetaParams> unlockableFeatureMetaParams) {
    return Run(&Self::InitViewBody, this, std::move(unlockableFeatureMetaParams));
}

engine::Task<void> UnlockableFeaturesLobbyButtonView::InitViewBody(
    std::optional<UnlockableFeatureMetaParams> meta) {
    // Feature, progress and threshold all come from the same source, either the record or the
    // current fields, so the bar never mixes two states.
    const std::optional<UnlockableFeatureModel> feature =
        meta ? meta->LastSeenFeatureModel : _currentFeatureToUnlock;
    const int32_t progress = meta ? meta->LastVisibleProgress : _relativeProgress;
    const int32_t threshold = meta ? meta->LastVisibleThreshold : _relativeThreshold;
    if (!_featureIcon || !feature)
        co_return;
    UnlockableFeaturesController& controller = UnlockableFeaturesController::Instance();
    const auto icon = co_await controller.GetLobbyButtonIcon(feature->FeatureName);
    // The widgets are tested again because they may have gone while the icon loaded. Without an
    // icon nothing is redrawn and the record is not saved.
    if (!_featureIcon || !_unlockLevelText || !_progressBar || !icon)
        co_return;
    _featureIcon->SetSprite(icon);
    _featureIcon->SetNativeSize();
    const std::string level = std::to_string(feature->UnlockLevel);
    // If the format cannot be applied, the bare level number is shown.
    _unlockLevelText->SetText(
        CompositeFormat::Format(_unlockLevelTextFormat, std::span(&level, 1)).value_or(level));
    // Set before the fill, which reads the maximum back for its text.
    _progressBar->SetMaxValue(static_cast<float>(threshold));
    engine::Forget(FillProgressBar(progress, false), "UnlockableFeaturesLobbyButtonView.Fill");
    controller.SaveLastVisibleUnlockableFeatureState(progress, threshold, feature);
}

engine::Task<void> UnlockableFeaturesLobbyButtonView::ShowProgress(
    UnlockableFeatureMetaParams unlockableFeatureMetaParams) {
    return Run(&Self::ShowProgressBody, this, std::move(unlockableFeatureMetaParams));
}

engine::Task<void> UnlockableFeaturesLobbyButtonView::ShowProgressBody(
    UnlockableFeatureMetaParams meta) {
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(_progressionAudioClipName);
    co_await PlayAnimationTrigger(_fakeTrailAnimTrigger);
    co_await PlayAnimationTrigger(_entryProgressBarAnimTrigger);
    const std::string featureName =
        meta.LastSeenFeatureModel ? meta.LastSeenFeatureModel->FeatureName : "";
    UnlockableFeaturesController& controller = UnlockableFeaturesController::Instance();
    const bool locked = controller.IsFeatureLocked(featureName);
    // The bar still has the record's scale here. With a record of 1/3 for a feature at level 8, a
    // player now at level 7 sees it go from 1 to 2. At level 9, with the next feature at 12, the
    // current fields say 1/4, which belongs to the next bar, so the old one is filled to its
    // threshold of 3.
    co_await FillProgressBar(locked ? _relativeProgress : meta.LastVisibleThreshold, true);
    co_await PlayAnimationTrigger(_exitProgressBarAnimTrigger);
    // Comes after the exit animation. The controller then raises OnUnlockComplete, which leads
    // back to the name overload of CheckIfShouldDisableButton.
    if (!locked)
        controller.ShowFeatureUnlock(featureName);
}

engine::Task<void> UnlockableFeaturesLobbyButtonView::FillProgressBar(int32_t progressValue,
                                                                      bool animate) {
    return Run(&Self::FillProgressBarBody, this, progressValue, animate);
}

// Requires _progressBar to be set; FillProgressBarBody checks it beforehand. The text uses the
// value read back from the slider, so both agree.
void UnlockableFeaturesLobbyButtonView::SetBarAtOnce(float value) {
    _progressBar->SetValue(value);
    UpdateProgressText(_progressBar->Value(), _progressBar->MaxValue());
}

engine::Task<void> UnlockableFeaturesLobbyButtonView::FillProgressBarBody(int32_t progressValue,
                                                                          bool animate) {
    // An earlier fill must stop first, or it would go on writing to the slider against the new
    // value.
    _fillBarTween.Kill();
    if (!_progressBar)
        co_return;
    const float target = static_cast<float>(progressValue);
    const float maximum = _progressBar->MaxValue();
    if (!animate) {
        SetBarAtOnce(target);
        co_return;
    }
    // Written as a negation so that NaN is caught as well as zero and negative values, before the
    // division below.
    if (!(maximum > 0)) {
        // The fill's duration is a share of the bar: without a bar, no fill.
        QuarloLogger::WarnFormat("Lobby button bar has no levels ({0}); set at once", maximum);
        SetBarAtOnce(target);
        co_return;
    }
    // _progressBarFillDuration is the time for a whole bar: going from 1 to 3 of 4 takes half of
    // it. The absolute difference keeps the time positive when the bar moves down.
    const float seconds =
        _progressBarFillDuration * std::fabs(target - _progressBar->Value()) / maximum;
    engine::Slider& bar = *_progressBar;
    _fillBarTween = engine::Tweens::SliderValue(
                        bar, target, engine::Milliseconds(GeneralUtilities::ToMiliseconds(seconds)))
                        .SetEase(_ease)
                        .OnUpdate([self = engine::Ref<Self>(this), bar = _progressBar] {
                            if (self && bar)
                                self->UpdateProgressText(bar->Value(), bar->MaxValue());
                        });
    co_await _fillBarTween.Completion();
    // Reached only by an animated fill; values set at once give no haptic.
    QO::C().Haptics().PlayPreset(HapticPresetKind::LightImpact);
}

void UnlockableFeaturesLobbyButtonView::UpdateProgressText(float currentValue, float maxValue) {
    if (!_progressBarText)
        return;
    // The casts cut off the fraction, so during a fill 1.9 of 3 reads "1/3" and the number steps
    // up only when a whole level is reached.
    _progressBarText->SetText(std::to_string(static_cast<int64_t>(currentValue)) + "/" +
                              std::to_string(static_cast<int64_t>(maxValue)));
}

engine::Task<void> UnlockableFeaturesLobbyButtonView::PlayAnimationTrigger(
    const std::string& animTrigger) {
    return AnimatorExtensions::AwaitAnimationTrigger(_animator, animTrigger);
}
