#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "ui/UnlockableFeatureMetaParams.h"
#include "ui/UnlockableFeatureModel.h"

namespace engine {
class Animator;
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

// The lobby button that counts towards the next feature to unlock: the
// feature's icon, its unlock level ("LVL {0}") and a bar of the levels
// gained since the last unlocked feature over the levels between the two.
//
// Enabled, it shows at once what it showed last (the stored record) and
// registers its step of the unlockable features' view flow. In that flow it
// animates the change since: the trail and entry triggers, the fill, the
// exit trigger and, when the feature it counted towards has unlocked, the
// feature-unlock popup; then it shows and stores the current state. A tap
// opens the player-journey popup. With no displayed feature left to unlock
// and nothing left to show, it deletes the stored record, removes itself and
// raises OnSelfDestroyEvent.
//
// Its flows belong to it (Component::Run): a button destroyed meanwhile never
// resumes them. Main thread only.
class UnlockableFeaturesLobbyButtonView : public engine::Component {
public:
    // The button's step of the view flow: UpdateView(false).
    engine::Task<void> PlayFlowTask();
    // Reads the progress and the stored record; on enable (immediate) shows
    // the record, in the flow animates the change and shows the current
    // state.
    engine::Task<void> UpdateView(bool immediate);
    // Removes the button when there is no feature to count towards and no
    // progress to show; true when it did (or had already).
    bool CheckIfShouldDisableButton(bool shouldShowProgress);
    // The unlock handler: the next feature is read again before the check.
    void CheckIfShouldDisableButton(const std::string& featureName);
    // Shows the record's feature, progress and threshold (the current ones
    // without a record) and stores them; nothing when a part is missing.
    engine::Task<void> InitView(
        std::optional<UnlockableFeatureMetaParams> unlockableFeatureMetaParams);
    // The animated change from the record to the current progress.
    engine::Task<void> ShowProgress(UnlockableFeatureMetaParams unlockableFeatureMetaParams);
    // Sets the bar, or fills it over the share of the whole fill duration
    // that the levels filled take (at once for a maximum of 0 or less).
    engine::Task<void> FillProgressBar(int32_t progressValue, bool animate);
    // "{value}/{max}" as whole numbers, when there is a text.
    virtual void UpdateProgressText(float currentValue, float maxValue);
    // Sets the trigger and awaits the animator's state; at once without one.
    engine::Task<void> PlayAnimationTrigger(const std::string& animTrigger);
    void SetupButton();
    void OnButtonClick();
    void AddOnSelfDestroyEvent(std::function<void()> onDestroyEvent);

    const std::optional<UnlockableFeatureModel>& CurrentFeatureToUnlock() const {
        return _currentFeatureToUnlock;
    }

    engine::Ref<engine::Image> _featureIcon;
    engine::Ref<engine::Text> _unlockLevelText;
    engine::Ref<engine::Button> _button;
    std::string _unlockLevelTextFormat = "LVL {0}";
    engine::Ref<engine::Slider> _progressBar;
    engine::Ref<engine::Text> _progressBarText;
    float _progressBarFillDuration = 1;
    engine::Ease _ease = engine::Ease::OutSine;
    engine::Ref<engine::Animator> _animator;
    std::string _entryProgressBarAnimTrigger = "EntryProgressBar";
    std::string _exitProgressBarAnimTrigger = "ExitProgressBar";
    std::string _fakeTrailAnimTrigger = "FakeTrail";
    std::string _progressionAudioClipName;
    engine::Event<> OnSelfDestroyEvent;

protected:
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    engine::Task<void> UpdateViewBody(bool immediate);
    engine::Task<void> InitViewBody(std::optional<UnlockableFeatureMetaParams> meta);
    engine::Task<void> ShowProgressBody(UnlockableFeatureMetaParams meta);
    engine::Task<void> FillProgressBarBody(int32_t progressValue, bool animate);
    void SetBarAtOnce(float value);

    std::optional<UnlockableFeatureModel> _currentFeatureToUnlock;
    int32_t _relativeProgress = 0;
    int32_t _relativeThreshold = 0;
    engine::Tween _fillBarTween;
    bool m_removed = false;
};
