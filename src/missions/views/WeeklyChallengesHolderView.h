#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

namespace engine {
class Slider;
class Template;
class Transform;
}  // namespace engine
class LastWeeklyChallengeView;
class QuarloMissionModel;
class WeeklyChallengeView;

// The weekly dash: one slider over the whole mission, a marker for each
// challenge but the last at its cumulative target, and the last challenge's
// view at the slider's end. Markers are built once per mission id; later
// updates tween the slider from where it is to the mission's progress and
// refresh each marker as the fill passes it. A new update cancels a
// running tween; the panel's destruction ends every wait.
//
// A mission of 0 steps (or a slider of maximum 0) shows an empty dash with
// an Error line: nothing is divided by 0.
class WeeklyChallengesHolderView : public engine::Component {
public:
    // Template fields.
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Transform> _challengesParent;
    std::shared_ptr<engine::Template> _weeklyChallengeViewPrefab;
    engine::Ref<LastWeeklyChallengeView> _lastWeeklyChallengeViewPrefab;
    engine::Ref<engine::Transform> _cometEndPosition;
    float _progressAnimationDuration = 1.0f;
    engine::Ease _progressEase = engine::Ease::InSine;
    float _challengesYPos = 0.35f;

    std::vector<engine::Ref<WeeklyChallengeView>> _weeklyChallengeViews;
    std::string _lastShownMissionId;

    // Builds the markers for a new mission, else animates to its progress
    // (fire and forget). Nothing without a model.
    void UpdateView(std::shared_ptr<QuarloMissionModel> model);
    // Waits for the last challenge view's first-time animation.
    engine::Task<void> PlayFTUEAnimation();
    // The world position of _cometEndPosition; none when unset.
    std::optional<engine::Vector3> GetCometEndPosition() const;
    void DestroyChallenges();

    // Slider values over [0, maximum] and back to challenge steps; 0 where
    // a total or a maximum of 0 leaves nothing to divide by.
    float GetSliderValueForCurrentProgress(const QuarloMissionModel& model) const;
    float GetSliderValue(float current, float threshold) const;
    float ProgressBarValueToChallengeProgress(float value, const QuarloMissionModel& model) const;
    void UpdateSliderValue(const QuarloMissionModel& model);

protected:
    void Destroyed() override;

private:
    engine::Task<void> UpdateViewBody(std::shared_ptr<QuarloMissionModel> model);
    // True when it built the markers (a new mission id).
    engine::Task<bool> TryCreateChallenges(std::shared_ptr<QuarloMissionModel> model);
    engine::Task<void> TryUpdateChallenges(std::shared_ptr<QuarloMissionModel> model);
    engine::Task<void> SetAndShowProgressBarTransitions(std::shared_ptr<QuarloMissionModel> model,
                                                        float currentProgress, float targetProgress,
                                                        float targetValue);
    engine::Task<void> AnimateProgressBar(float targetValue);
    engine::Task<void> UpdateChallengeViewInDelay(engine::Ref<WeeklyChallengeView> view,
                                                  std::shared_ptr<QuarloMissionModel> model,
                                                  float delaySeconds);
    engine::Task<void> PlayFTUEAnimationBody();
    void CancelAnimation();

    std::unique_ptr<engine::CancellationTokenSource> _animationCancellationSource;
};
