#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "offers/EndlessOffersIModelReceiver.h"
#include "platform/common/QuarloEvent.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

class IMSProgressFeatureModel;
class QuarloGoodsListView;
class SliderUltimateProgressBar;

namespace EndlessOffers {

// The progress bar of an endless offer's popup: the bar of the chain's
// progress plan that is in progress (value, cap and the stage's reward),
// and, after each redemption, the fill from what it showed last to where
// the plan stands now: the trail of the last claimed offer's goods, then
// either one fill inside the bar or, across completed bars, a fill to each
// cap (raising _onProgressOverflow) with the next bar's reward swapped in.
// It hides when the chain has no plan or the plan is completed, and stops
// animating once no bar is in progress. References left empty are skipped;
// the animator's triggers complete at once when it lacks them.
class ProgressBarView : public engine::Component, public IModelReceiver {
public:
    engine::Ref<SliderUltimateProgressBar> _progressBar;
    engine::Ref<QuarloGoodsListView> _rewards;
    engine::Ref<QuarloGoodsListView> _trailGood;
    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<const engine::Sprite> _progressGoodSprite;
    std::string _triggerAwardsEnter = "AwardsEnter";
    std::string _triggerAwardsExit = "AwardsExit";
    std::string _triggerFakeTrail = "FakeTrail";
    QuarloEvent _onProgressOverflow;

    // The chain's progress plan, or null without a chain.
    IMSProgressFeatureModel* Progress() const;

    // Shows the plan's current bar at once, or hides the view (a Warn line
    // when the chain has no plan; a completed plan is not kept).
    void InitializeModel(std::shared_ptr<EndlessOffersModel> endlessOffersModel) override;
    // Whether the plan moved since it was last shown.
    virtual bool IsPendingProgress() const;
    // Hides the view.
    virtual void SetCompletedView();
    // Hides the view when plan is completed; whether it did.
    bool SetViewAsCompletedIfNecessary(const IMSProgressFeatureModel* plan);

    // Animates from what was shown last to the plan's progress; nothing
    // without a change (not even the trail).
    engine::Task<void> FillProgressBar();
    // The last claimed offer's goods fly to the bar.
    engine::Task<void> AnimateTrailEntry();
    // One fill inside the current bar to the plan's progress.
    engine::Task<void> PartialFill(int64_t currentProgress, int32_t currentBarIndex);
    // The fill across the bars completed since the last one.
    engine::Task<void> LoopFills(int32_t currentBarIndex);
    // The reward of stage barIndex in _rewards.
    void SetAwardsView(int32_t barIndex);

    int64_t PreviousProgress() const { return _previousProgress; }
    int32_t PreviousBarIndex() const { return _previousBarIndex; }

private:
    int32_t CurrentBarIndex() const;
    // Stage index's threshold, none past the stages.
    std::optional<float> StageThreshold(int32_t index) const;
    engine::Task<void> FillTo(float target);
    engine::Task<void> AwaitTrigger(const std::string& trigger);

    std::shared_ptr<EndlessOffersModel> _model;
    int64_t _previousProgress = 0;
    int32_t _previousBarIndex = -1;
};

}  // namespace EndlessOffers
