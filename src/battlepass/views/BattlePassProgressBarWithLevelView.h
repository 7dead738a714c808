#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "battlepass/IBattlePassPopupView.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/widgets/SlidingMaskProgressBar.h"

namespace engine {
class Animator;
class AudioClip;
class Button;
class RectTransform;
class Text;
}  // namespace engine
class BattlePassLevelIndicationView;
class BattlePassVaultLevelIndicationView;
class BattlePassModel;

// The pass progress bar with its stage number: the points inside the stage
// being filled over that stage's threshold ("20/50"), and once the regular
// stages are done the vault look with the vault's prize per fill. It draws
// the state the player saw last (Init) and animates from there to the
// model's current progress (AnimateProgressAndLevelView): one fill inside a
// stage, or one segment per stage crossed, each followed by a callback.
//
// Stage numbers count from 1 while the regular stages are in progress (the
// stage being filled is CurrentStage + 1); in the vault they count the
// completed vault fills. Where the old values come from and what a
// completed stage does is up to the two variants, the lobby panel's and the
// pass popup's.
//
// The animations are tasks of the bar: a bar destroyed meanwhile is never
// touched again and its awaiters see the task cancelled. Main thread only.
class BattlePassProgressBarWithLevelView : public SlidingMaskProgressBar, public IInitOnRequest {
public:
    static constexpr const char* BONUS_BANK_PRIZE_STATE_NAME =
        "BattlePassCurrentStageProgressBar_BonusBankPrize";
    static constexpr const char* BONUS_BANK_TRIGGER = "BonusBank";

    // The callback of a completed fill segment: the segment (from 0) and
    // the number of stages the animation crosses.
    using IterationCallback = std::function<void(int32_t, int64_t)>;

    // Template fields.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _buttonComponent;
    std::shared_ptr<engine::AudioClip> _progressBarFillAudioClip;
    std::shared_ptr<engine::AudioClip> _progressBarFullAudioClip;
    engine::Ref<BattlePassLevelIndicationView> levelIndicatorView;
    engine::Ref<engine::RectTransform> progressBackground;
    engine::Ref<engine::Text> progressText;
    float _progressBarAnimTime = 1.5f;  // seconds per fill segment
    engine::Ref<::BattlePassVaultLevelIndicationView> BattlePassVaultLevelIndicationView;

    // Takes the model, shows the bar's parts and draws the stored old state
    // (stage number, prize per fill, fill and text). Completes at once.
    engine::Task<void> Init() override;
    // Animates from the old values to the current progress, then shows the
    // current stage number. Ends cancelled when the bar goes meanwhile.
    engine::Task<void> AnimateProgressAndLevelView();
    // Draws a state at once: the stage number, the prize per fill, the text
    // and the fill (progress over threshold, clamped; empty for a threshold
    // of 0).
    void SetViewImmediately(int64_t stage, int64_t progress, int64_t threshold);
    // The vault look, with the prize per fill written first.
    void DoVaultStartAnimation();
    // Fires "BonusBank" unless the vault look already shows.
    void ShowVaultStartAnimation();
    engine::Button* GetButtonComponent() const { return _buttonComponent.Get(); }

    // The common animation of both variants. Nothing (and no stored value
    // changes) when a stage has no threshold (-1). The same stage: one fill
    // from the old to the current fraction with the fill clip, then
    // UpdateOldStates a frame after. Otherwise one segment per stage from
    // oldStage to currentStage, onCompletedIteration after each (an
    // exception in it is logged and the segments go on), then
    // UpdateOldStates.
    engine::Task<void> ProgressBarAnimation(int64_t currentStage, float currentProgress,
                                            int64_t oldStage, float oldProgress,
                                            bool soundOnlyOnFirstIteration,
                                            IterationCallback onCompletedIteration);
    // Draws the old state: "{0}/{1}" and the fill at once; a threshold of 0
    // an empty fill and the text left; a negative one (no such stage) the
    // Warn line "Old threshold can't be less than 0" and nothing drawn.
    void SetViewState(int64_t oldProgress, int64_t oldStage);
    // "{0}/{1}": the next whole number at or above threshold x amount, over
    // the threshold; nothing while the threshold is 0.
    void UpdateProgressText(float amountProgressed);
    // The fill clip on the first segment, or on every one unless
    // soundOnlyOnFirstIteration.
    void TryPlaySound(bool soundOnlyOnFirstIteration, int64_t i);

    int64_t CurrentThreshold() const { return _currentThreshold; }

protected:
    // The variant's start of the animation, from its old values.
    virtual engine::Task<void> InitProgressBarAnimation(int64_t currentProgress,
                                                        int64_t currentStage) = 0;
    virtual int64_t GetOldProgress() = 0;
    virtual int64_t GetOldStage(bool force) = 0;
    // Stores what the bar shows now as its old values; nothing here.
    virtual void UpdateOldStates() {}

    BattlePassModel& Model();
    float BackgroundWidth() const;
    // Kills a running fill and fills from `from` to `to`; completes with the
    // tween.
    engine::Task<void> Fill(float from, float to);

    int64_t _currentThreshold = 0;
    BattlePassModel* _model = nullptr;

private:
    engine::Task<void> AnimateBody();
    engine::Task<void> ProgressBarAnimationBody(int64_t currentStage, float currentProgress,
                                                int64_t oldStage, float oldProgress,
                                                bool soundOnlyOnFirstIteration,
                                                IterationCallback onCompletedIteration);
    void ValidateObjectsActiveState();
    void SetText(int64_t progress, int64_t threshold);
};
