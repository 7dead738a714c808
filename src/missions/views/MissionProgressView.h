#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "missions/content/ChallengeContent.h"
#include "missions/model/ChallengeStatus.h"
#include "missions/model/ChallengeTypes.h"
#include "missions/views/IMissionView.h"
#include "platform/common/SerializedDictionary.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine
class MissionMetaParams;
class QuarloChallengeModel;
class QuarloMissionModel;

// How far the player is in a mission: a slider, an optional "value/maximum"
// text and the icon and text of the current challenge. Accumulative (the
// slider counts the completed challenges of the mission, one step each);
// MissionProgressViewSingleChallenge shows one challenge's own steps
// instead. A template refreshes it through UpdateView and then drives the
// animations; the view never stores what the player saw (the template does).
//
// Main thread only. The animations are tasks owned by the component: they
// end when it is destroyed.
class MissionProgressView : public engine::Component, public IMissionView {
public:
    using ContentByKind = SerializedDictionary<ChallengeTypes, ChallengeContent>;

    // Template fields; every reference may be unset, which skips what uses it.
    // The view's own content of a kind wins over the content container's.
    ContentByKind _challengesContent;
    engine::Ref<engine::Animator> _animator;
    std::string _challengeSwapIn = "swapIn";
    std::string _challengeSwapOut = "swapOut";
    engine::Ref<engine::Image> _currentChallengeIcon;
    engine::Ref<engine::Text> _currentChallengeText;
    bool _isAccumulativeProgress = false;
    engine::Ref<engine::Slider> _missionProgressBar;
    engine::Ref<engine::Text> _missionProgressText;
    engine::Ease _progressEase = engine::Ease::InSine;
    float _progressUpdateDuration = 1.0f;
    // The accumulative maximum is one less than the number of challenges.
    bool _startProgressFromOne = false;

    // 1. Keeps the mission and what the player last saw of it, then sets the
    // slider and the current challenge. Nothing for a null mission.
    void UpdateView(std::shared_ptr<QuarloMissionModel> model) override;
    // 2. When the challenge at challengeIndex is not Locked and the slider is
    // below the index: the bar to the index (text on every step), then the
    // swap to that challenge. An index outside the mission animates nothing
    // (an Error line naming the mission and the counts).
    virtual engine::Task<void> AnimateMissionProgress(int32_t challengeIndex);
    // 3. Swap-out animation, the challenge's icon and text, swap-in animation.
    virtual engine::Task<void> AnimateSwapChallenge(
        std::shared_ptr<QuarloChallengeModel> challengeModel);
    // 4. The current state at once: the active challenge's content and the
    // number of Completed or Awarded challenges on the slider.
    virtual void UpdateMissionProgress();
    // 5. Sets the trigger and waits for the animation it starts; at once
    // without an animator or such a trigger, or when the animator goes.
    virtual engine::Task<void> TriggerAnimationAndAwait(std::string trigger);
    // 6. Tweens the slider to progress over _progressUpdateDuration. With
    // updateProgressTextInAnimation the text follows every step; otherwise it
    // is written once, after the tween.
    virtual engine::Task<void> AnimateProgressBar(int32_t progress,
                                                  bool updateProgressTextInAnimation);
    // 7. "current/max" in the progress text, when there is one.
    virtual void UpdateProgressText(int32_t currentValue, int32_t maxValue);
    // 8. Accumulative only: maximum and value from the statuses last seen.
    virtual void InitProgressBar();
    // 9. When both icon and text are set, shows the current challenge.
    virtual void InitCurChallengeView();
    // 10. The challenge's content, the view's own first, then the
    // container's; with neither, icon and text stay as they were.
    virtual engine::Task<void> UpdateCurrentChallengeView(
        std::shared_ptr<QuarloChallengeModel> curChallengeModel);
    // 11. The content's icon and text (singular for a target of 1, else the
    // plural with {0} the target; a text that does not format is shown as it
    // is, with a Warn line). Nothing for null content.
    virtual void SetChallengeContent(const QuarloChallengeModel& curChallengeModel,
                                     const ChallengeContent* challengeContent);
    // 12. The challenge last seen (null outside the mission) when the player
    // saw the mission before, else the active one.
    virtual std::shared_ptr<QuarloChallengeModel> GetCurrentChallenge();
    // 13. The number of Completed or Awarded statuses.
    virtual int32_t GetNumOfCompletedChallenges(const std::vector<ChallengeStatus>& statuses);

    const std::shared_ptr<QuarloMissionModel>& MissionModel() const { return _missionModel; }

protected:
    // Both the last visible order and progress are set.
    bool HasLastViewed() const;
    // The challenge at index, or null with the Error line of a missing one.
    std::shared_ptr<QuarloChallengeModel> ChallengeForAnimation(int32_t index) const;
    // Tweens the slider to value; with textInAnimation the text follows
    // each step. False when the tween was killed or there is no slider.
    engine::Task<bool> TweenProgressBar(float value, bool textInAnimation);
    // The text from the slider's value and maximum, each truncated.
    void WriteProgressTextFromSlider();

    std::shared_ptr<QuarloMissionModel> _missionModel;
    std::shared_ptr<MissionMetaParams> _missionMetaParams;

private:
    engine::Task<void> AnimateMissionProgressBody(int32_t challengeIndex);
    engine::Task<void> AnimateSwapChallengeBody(std::shared_ptr<QuarloChallengeModel> challenge);
    engine::Task<void> AnimateProgressBarBody(int32_t progress, bool updateProgressTextInAnimation);
    engine::Task<void> UpdateCurrentChallengeViewBody(
        std::shared_ptr<QuarloChallengeModel> challenge);
    engine::Task<bool> TweenProgressBarBody(float value, bool textInAnimation);
};
