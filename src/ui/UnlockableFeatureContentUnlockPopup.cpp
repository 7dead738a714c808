/*
 * Fills the popup with a feature's title and icon, then plays the unlock animation with a delayed
 * haptic and sound. InitializeBody and SkipAnimation meet in two pieces of shared state: the
 * cancellation source, which ends the waits early, and _isSkipable, which decides what the next
 * tap does. A fresh source is made for each Initialize, after the previous one is cancelled.
 */
#include "ui/UnlockableFeatureContentUnlockPopup.h"

#include "engine/anim/Animator.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WithCancellation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/LayeredTextView.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

void ShowIcon(const engine::Ref<engine::Image>& image,
              const std::shared_ptr<engine::Sprite>& icon) {
    if (!image)
        return;
    image->SetSprite(icon);
    image->SetNativeSize();
}

}  // namespace

engine::Task<void> UnlockableFeatureContentUnlockPopup::Initialize(
    std::optional<UnlockableFeatureModel> featureModel) {
    return Run(&UnlockableFeatureContentUnlockPopup::InitializeBody, this, std::move(featureModel));
}

// Does nothing when no source is held, so it may be called repeatedly. The body keeps its own
// token, which is how it still sees the cancellation after the source is gone.
void UnlockableFeatureContentUnlockPopup::CancelAnimation() {
    if (!_cancellationTokenSource)
        return;
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource->Dispose();
    _cancellationTokenSource.reset();
}

engine::Task<void> UnlockableFeatureContentUnlockPopup::InitializeBody(
    std::optional<UnlockableFeatureModel> featureModel) {
    CancelAnimation();
    _cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    const engine::CancellationToken token = _cancellationTokenSource->Token();
    _isSkipable = true;
    if (_button) {
        // Cleared first so that a repeated Initialize does not leave two listeners, which would
        // make one tap both skip and close.
        _button->OnClick().RemoveAllListeners();
        _button->OnClick().AddListener(this, &UnlockableFeatureContentUnlockPopup::OnButtonClick);
    }

    // Both stay empty without a feature or content, and are still applied below so that no text or
    // icon from an earlier use remains.
    std::optional<std::string> title;
    std::shared_ptr<engine::Sprite> icon;
    if (featureModel) {
        UnlockableFeaturesController& controller = UnlockableFeaturesController::Instance();
        title = co_await controller.GetFeatureTitleText(featureModel->FeatureName);
        icon = co_await controller.GetFeaturePopupIcon(featureModel->FeatureName);
    }
    if (_layeredText)
        _layeredText->UpdateText(title.value_or(""));
    ShowIcon(_backgroundFeatureIcon, icon);
    ShowIcon(_foregroundFeatureIcon, icon);

    // Started before the delay and awaited after it, so the haptic delay runs alongside the
    // animation instead of postponing it.
    engine::Task<void> animation = PlayAnimationTrigger(_entryAnimTrigger);
    co_await engine::Delay(
        engine::Milliseconds(GeneralUtilities::ToMiliseconds(_hapticDelayFromAnimationStart)),
        token);
    // A skip during the delay suppresses the unlock haptic and sound; a skip after this point only
    // cuts short the wait for the animation.
    if (!token.IsCancellationRequested()) {
        QO::C().Haptics().PlayPreset(HapticPresetKind::LightImpact, HapticPresetKind::MediumImpact);
        if (QuarloAudioController* audio = QO::C().Audio())
            audio->PlaySound(_unlockAudioClipName);
        co_await engine::WithCancellation(animation, token);
    }
    if (token.IsCancellationRequested())
        QuarloLogger::Info("The unlock animation for the content unlock popup was skipped");
    _isSkipable = false;
}

void UnlockableFeatureContentUnlockPopup::OnButtonClick() {
    if (_isSkipable)
        SkipAnimation();
    else
        CloseButtonPressed();
}

void UnlockableFeatureContentUnlockPopup::SkipAnimation() {
    // Cancels before setting the skip trigger, so the unlock sequence cannot play its delayed
    // haptic and sound over the skip animation.
    CancelAnimation();
    engine::Forget(PlayAnimationTrigger(_skipAnimTrigger),
                   "UnlockableFeatureContentUnlockPopup.SkipAnimation");
    QO::C().Haptics().PlayPreset(HapticPresetKind::LightImpact);
    // Set here as well as at the end of InitializeBody, so the next tap closes even if that body
    // has not resumed yet.
    _isSkipable = false;
}

engine::Task<void> UnlockableFeatureContentUnlockPopup::PlayAnimationTrigger(
    const std::string& animTrigger) {
    return AnimatorExtensions::AwaitAnimationTrigger(_animator, animTrigger);
}

void UnlockableFeatureContentUnlockPopup::Destroyed() {
    if (_button)
        _button->OnClick().RemoveListener(this,
                                          &UnlockableFeatureContentUnlockPopup::OnButtonClick);
    PopupView::Destroyed();
}
