#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "missions/views/MissionTemplateView.h"
#include "missions/views/ScrollDirection.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Template;
}  // namespace engine
class ScrollingChallengeView;
class ScrollingProgressView;

// The mission template that lays the mission out as a path in a scroll view:
// one ScrollingChallengeView per challenge under challengesHolder, a
// progress slider along the path and decorations that follow the scrolling.
// Positions on the path are the mission's normalized progress (each
// challenge an equal share), which the slider and the scroll view share.
//
// The first time the player sees the mission it holds the path at its far
// end, then scrolls it back to the start; after progress it scrolls from
// where the player last looked to where the mission is now while the slider
// and the counter run and the challenges passed light up; it then rests at
// the current position, where the player scrolls freely and claims from the
// challenge views. While the flow plays, scrollInteractionBlocker takes the
// pointer; it is let go at every end of the flow, a failed one included.
//
// Disabling the template cancels the flow (nothing is saved, so the next
// showing plays it again); enabling it with a mission plays it anew. Every
// wait is game time on the frame loop. Main thread only; the flow, the
// layout routine and the tweens end with the component.
class ScrollingMissionView : public MissionTemplateView {
public:
    // Template fields; every reference may be unset, which skips what uses it.
    engine::Ref<engine::RectTransform> challengesHolder;
    std::shared_ptr<engine::Template> challengeViewTemplate;
    // The last challenge's template; challengeViewTemplate when unset.
    std::shared_ptr<engine::Template> finalChallengeViewTemplate;
    engine::Ref<engine::Animator> _animator;
    std::string _infoOpenAnimationState;
    std::string _infoCloseAnimationState;
    float ftueDelayBeforeScroll = 2.0f;
    engine::Ease ftueEase = engine::Ease::InOutSine;
    float ftueIntroAnimDuration = 2.5f;
    float progressDelayBeforeScroll = 1.0f;
    engine::Ease progressEase = engine::Ease::Linear;
    float progressUpdateDuration = 3.0f;
    engine::Ref<ScrollingProgressView> progressView;
    ScrollDirection scrollDirection = ScrollDirection::Up;
    engine::Ref<engine::Image> scrollInteractionBlocker;
    engine::Ref<engine::ScrollRect> scrollRect;

    // Runtime: the challenge views in challenge order.
    std::vector<engine::Ref<ScrollingChallengeView>> challengeViews;

    // The base's, then one challenge view per challenge and the slider at
    // the last seen position; the layout settles over the next frames.
    void InitializeViews() override;
    // The base flow under a fresh cancellation, then the scroll view at the
    // current position. A cancelled flow ends quietly.
    engine::Task<void> PlayFlows() override;
    // The base's save, only while the flow has not been cancelled.
    void SaveLastViewedChallengeStatus() override;
    engine::Task<void> PlayFtueAnimation() override;
    engine::Task<void> PlayProgressAnimation() override;
    // The slider and the counter at the current position.
    void UpdateViewToCurrentData() override;
    void OnOpenInfoButtonClicked() override;
    void OnCloseInfoButtonClicked() override;

    // Moves the slider and the counter to the share elapsed (clamped to
    // 0..1) of the way from start to end; each new whole step of the
    // accumulated progress above last tells every challenge view once, and
    // the end of a completed mission plays the completion widgets. Returns
    // the whole accumulated progress reached.
    int32_t OnProgressAnimationUpdate(float normalizedStartPosition, float normalizedEndPosition,
                                      float elapsedProgress,
                                      int32_t lastAccumulatedProgressIntValue,
                                      bool missionComplete);
    // Holds the scroll view at the position for duration, setting it again
    // at each of intervals steps while the layout settles. Ends with an
    // OperationCanceled when the flow is cancelled.
    engine::Task<void> Reposition(float normalizedPosition, float duration, int32_t intervals);
    void SetScrollRect(float normalizedPos, bool isVertical);
    // A scroll of the path between two positions (the direction decides
    // which end it starts from); an empty handle without a scroll view.
    engine::Tween GetScrollingTween(float normalizedStartPos, float normalizedEndPos,
                                    float duration);
    engine::Tween GetScrollVertically(float normalizedStartPos, float normalizedEndPos,
                                      float duration);
    engine::Tween GetScrollHorizontally(float normalizedStartPos, float normalizedEndPos,
                                        float duration);
    // The mission's normalized scale over the bound mission.
    float GetNormalizedPosition(int32_t challengeOrder, int32_t challengeProgress) const;
    float ProgressBarValueToAccumulatedProgress(float progressBarValue) const;
    // Sets the trigger on _animator and waits for its state; at once without
    // an animator.
    engine::Task<void> TriggerAnimationAndAwait(std::string trigger);
    void PopulateChallengeViews();
    // Ten frames of layout rebuilds of the scroll view's content.
    engine::Task<void> RefreshLayoutRoutine();

    // Whether the blocker now takes the pointer.
    bool IsInputBlocked() const;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    // The running flow's token; throws OperationCanceled once it is
    // cancelled (or when no flow runs).
    engine::CancellationToken FlowToken() const;
    bool IsVertical() const;
    void SetBlocking(bool blocking);
    engine::Task<void> BaseFlows();
    engine::Task<void> PlayFlowsBody(int32_t flow);
    engine::Task<void> PlayFtueBody();
    engine::Task<void> PlayProgressBody();
    engine::Task<void> RepositionBody(float normalizedPosition, float duration, int32_t intervals);
    engine::Task<void> RefreshLayoutBody();
    // Awaits the tween under the flow's token; a cancellation kills it and
    // throws OperationCanceled.
    engine::Task<void> AwaitTween(engine::Tween tween);
    // Waits seconds (whole milliseconds) under the flow's token.
    engine::Task<void> Wait(float seconds);

    std::optional<engine::CancellationTokenSource> disabledCancellationSource;
    // Counts flows, so that a flow ended after a newer one began leaves the
    // blocker to the newer one.
    int32_t _flowCount = 0;
};
