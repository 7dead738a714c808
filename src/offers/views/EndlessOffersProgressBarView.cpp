/*
 * Keeps the progress and bar index shown last and animates from them to where the plan stands.
 * InitializeModel sets both without animation; FillProgressBar then plays the trail, picks a
 * single fill or a run across bars, and stores the new values at the end. A view without a kept
 * chain has no plan, which turns the later calls into no-ops. The coroutines hold a reference to
 * the view and check it after waits, because the popup can go away while an animation plays.
 */
#include "offers/views/EndlessOffersProgressBarView.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "goods/views/QuarloGoodProgressView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "messaging/IMSFeatureTierModel.h"
#include "messaging/IMSProgressFeatureModel.h"
#include "offers/EndlessOffersController.h"
#include "offers/EndlessOffersModel.h"
#include "offers/OfferModel.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/SliderUltimateProgressBar.h"

namespace EndlessOffers {

IMSProgressFeatureModel* ProgressBarView::Progress() const {
    return _model ? _model->Progress.get() : nullptr;
}

// Yields -1 both without a plan and when the plan itself reports no current bar, so callers treat
// the two alike.
int32_t ProgressBarView::CurrentBarIndex() const {
    const IMSProgressFeatureModel* plan = Progress();
    return plan != nullptr ? plan->GetCurrentBarIndex() : -1;
}

// An index of -1, or one equal to the stage count, gives no value; with three stages only 0 to 2
// have a threshold.
std::optional<float> ProgressBarView::StageThreshold(int32_t index) const {
    const IMSProgressFeatureModel* plan = Progress();
    if (plan == nullptr || index < 0 || index >= static_cast<int32_t>(plan->Tiers().Stages.size()))
        return std::nullopt;
    return static_cast<float>(plan->Tiers().Stages[static_cast<std::size_t>(index)].Threshold());
}

void ProgressBarView::InitializeModel(std::shared_ptr<EndlessOffersModel> endlessOffersModel) {
    if (!endlessOffersModel || !endlessOffersModel->Progress) {
        QuarloLogger::Warn(
            "Endless offer contains a progress bar view but no progress data exists.");
        // Dropping the chain makes Progress() null, so a later FillProgressBar returns at its
        // first test.
        _model.reset();
        GameObject().SetActive(false);
        return;
    }
    // Tested before the chain is stored, so a plan that is already completed hides the view and is
    // not animated later.
    if (SetViewAsCompletedIfNecessary(endlessOffersModel->Progress.get())) {
        _model.reset();
        return;
    }
    _model = std::move(endlessOffersModel);
    // These two values are the starting point of the next fill and must match what the bar is
    // given just below.
    _previousProgress = _model->Progress->CurrentProgress();
    _previousBarIndex = CurrentBarIndex();
    if (SliderUltimateProgressBar* bar = _progressBar.Get())
        bar->SetProgressBarValues(static_cast<float>(_model->Progress->CurrentProgress()),
                                  static_cast<float>(_model->Progress->CurrentThreshold()));
    SetAwardsView(_previousBarIndex);
}

bool ProgressBarView::SetViewAsCompletedIfNecessary(const IMSProgressFeatureModel* plan) {
    if (plan == nullptr || plan->PlanStatus() != IMSFeatureStatus::Completed)
        return false;
    SetCompletedView();
    return true;
}

void ProgressBarView::SetCompletedView() {
    GameObject().SetActive(false);
}

bool ProgressBarView::IsPendingProgress() const {
    const IMSProgressFeatureModel* plan = Progress();
    // Progress counts within one bar, so the number alone is not enough: going from 5 in bar 0 to
    // 5 in bar 1 is still a change.
    return plan != nullptr &&
           (plan->CurrentProgress() != _previousProgress || CurrentBarIndex() != _previousBarIndex);
}

void ProgressBarView::SetAwardsView(int32_t barIndex) {
    QuarloGoodsListView* rewards = _rewards.Get();
    EndlessOffersController* controller = EndlessOffersController::Instance();
    if (rewards == nullptr || controller == nullptr || !_model)
        return;
    // No bar in progress: the list shows no goods, and there is no stage to
    // ask the controller for.
    std::optional<QuarloGoodsList> awards;
    if (barIndex != EndlessOffersModel::NO_PROGRESS_BAR_DATA)
        awards = controller->GetProgressBarAwardsAtIndex(*_model, barIndex);
    const QuarloGoodsList shown = awards ? std::move(*awards) : QuarloGoodsList();
    engine::Forget(rewards->Initialize(&shown), "ProgressBarView.SetAwardsView");
}

engine::Task<void> ProgressBarView::FillProgressBar() {
    // A previous index of -1 means no bar was on show, so there is nothing to animate from.
    if (!_model || Progress() == nullptr || _previousBarIndex == -1 || !IsPendingProgress())
        co_return;
    engine::Ref<ProgressBarView> self(this);
    // The plan may be replaced by the model's next update while this fill
    // runs: keep the one this fill animates to.
    const std::shared_ptr<IMSProgressFeatureModel> plan = _model->Progress;
    const int32_t current = plan->GetCurrentBarIndex();
    // Any difference counts, including a negative one: when the plan completes from bar 2, the
    // current index is -1 and loops is -3, which still takes the LoopFills path.
    const int32_t loops = current - _previousBarIndex;
    auto trail = AnimateTrailEntry();
    co_await trail;
    if (!self)
        co_return;
    if (loops != 0) {
        auto filling = LoopFills(current);
        co_await filling;
    } else {
        auto filling = PartialFill(plan->CurrentProgress(), current);
        co_await filling;
    }
    if (!self)
        co_return;
    // Stored only after the fill, because LoopFills starts from the old index and PartialFill
    // compares against both old values. Setting them earlier would make the fill end at once.
    _previousProgress = plan->CurrentProgress();
    _previousBarIndex = current;
    // No bar follows, so the last reward is played out before the view is hidden below.
    if (current == -1) {
        auto exiting = AwaitTrigger(_triggerAwardsExit);
        co_await exiting;
        if (!self)
            co_return;
    }
    SetViewAsCompletedIfNecessary(plan.get());
}

engine::Task<void> ProgressBarView::AnimateTrailEntry() {
    std::shared_ptr<OfferModel> trail;
    // The loop does not stop at the first match, so the claimed offer furthest along the list
    // wins: with offers 0 and 1 claimed, the trail carries the goods of offer 1.
    if (_model)
        for (const auto& offer : _model->OffersList)
            if (offer && offer->State == OfferState::Claimed)
                trail = offer;
    if (!trail)
        co_return;
    engine::Ref<ProgressBarView> self(this);
    if (QuarloGoodsListView* trailGood = _trailGood.Get();
        trailGood != nullptr && trail->GoodsList() != nullptr) {
        // The list is a separate object that may be gone after the wait even if this view is not,
        // so it gets its own reference.
        engine::Ref<QuarloGoodsListView> list(trailGood);
        auto showing = trailGood->Initialize(trail->GoodsList());
        co_await showing;
        if (!self)
            co_return;
        // The sprites are replaced after Initialize has completed, since the item views searched
        // for here belong to the goods just shown.
        if (list && _progressGoodSprite)
            for (QuarloGoodProgressView* view :
                 list->GameObject().GetComponentsInChildren<QuarloGoodProgressView>(
                     engine::IncludeInactive::Yes))
                view->SetSprite(_progressGoodSprite);
    }
    auto flying = AwaitTrigger(_triggerFakeTrail);
    co_await flying;
}

engine::Task<void> ProgressBarView::PartialFill(int64_t currentProgress, int32_t currentBarIndex) {
    // Coming from LoopFills across bars, the index differs from the previous one, so an equal
    // progress value does not suppress the fill.
    if (currentProgress == _previousProgress && currentBarIndex == _previousBarIndex)
        co_return;
    const IMSProgressFeatureModel* plan = Progress();
    if (plan == nullptr)
        co_return;
    auto filling = FillTo(static_cast<float>(plan->CurrentProgress()));
    co_await filling;
}

engine::Task<void> ProgressBarView::LoopFills(int32_t currentBarIndex) {
    const std::shared_ptr<IMSProgressFeatureModel> plan = _model ? _model->Progress : nullptr;
    if (!plan)
        co_return;
    engine::Ref<ProgressBarView> self(this);
    const int32_t stageCount = static_cast<int32_t>(plan->Tiers().Stages.size());
    // With no current bar the walk ends at the last stage, so the -1 does not stop the loop before
    // it starts.
    if (currentBarIndex == -1)
        currentBarIndex = stageCount - 1;
    // The bar shown last, full, when no later bar is passed (the plan
    // completed on the bar already shown).
    float seenThreshold = StageThreshold(_previousBarIndex).value_or(0);
    // Take thresholds 10, 20 and 30, the previous bar 0 and the current bar 2. The bar fills to 10
    // and restarts at 0 of 20 with reward 1, then fills to 20 and restarts at 0 of 30 with reward
    // 2. The fill inside bar 2 is left to the code after the loop.
    for (int32_t i = _previousBarIndex; i < currentBarIndex && i + 1 < stageCount; ++i) {
        seenThreshold = StageThreshold(i).value_or(seenThreshold);
        auto filling = FillTo(seenThreshold);
        co_await filling;
        if (!self)
            co_return;
        _onProgressOverflow.Invoke();
        seenThreshold = StageThreshold(i + 1).value_or(seenThreshold);
        // The emptied bar takes the next stage's cap before the old reward leaves, so the next
        // fill starts from 0 against the right threshold.
        if (SliderUltimateProgressBar* bar = _progressBar.Get())
            bar->SetProgressBarValues(0, seenThreshold);
        auto exiting = AwaitTrigger(_triggerAwardsExit);
        co_await exiting;
        if (!self)
            co_return;
        // The reward is swapped between the exit and the enter animation.
        SetAwardsView(i + 1);
        auto entering = AwaitTrigger(_triggerAwardsEnter);
        co_await entering;
        if (!self)
            co_return;
    }
    // A plan still in progress stops at its own value; otherwise the bar is filled to the last
    // threshold seen, for example 30 when the plan completed on the last of the stages above.
    if (plan->PlanStatus() == IMSFeatureStatus::InProgress) {
        auto filling = PartialFill(plan->CurrentProgress(), currentBarIndex);
        co_await filling;
    } else {
        auto filling = FillTo(seenThreshold);
        co_await filling;
    }
}

engine::Task<void> ProgressBarView::FillTo(float target) {
    SliderUltimateProgressBar* bar = _progressBar.Get();
    if (bar == nullptr)
        co_return;
    auto filling = bar->Fill(target, true);
    co_await filling;
}

engine::Task<void> ProgressBarView::AwaitTrigger(const std::string& trigger) {
    auto playing = AnimatorExtensions::AwaitAnimationTrigger(_animator, trigger);
    co_await playing;
}

}  // namespace EndlessOffers
