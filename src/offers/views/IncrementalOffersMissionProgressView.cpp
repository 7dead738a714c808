/*
 * Plays the move from one mission challenge to the next as a chain of awaited steps: the bar
 * empties, is set up again and refills, then the reward icons swap out, are replaced and swap in.
 * The goods come from the offers controller's adapter, which may finish populating later and
 * reports through a callback. A finished mission short-circuits the swap and shows its closing
 * text instead.
 */
#include "offers/views/IncrementalOffersMissionProgressView.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "offers/IncrementalOffersController.h"

namespace IncrementalOffers {

// The early returns drop the callback without calling it, so a caller that waits for it must first
// check the same conditions, as AnimateChallengeRewardsUpdate does.
void IncrementalOffersMissionProgressView::PopulateGoodsInContainer(
    const QuarloGoodsList& goodsList, engine::Transform* container,
    IGoodsGameAdapter::GoodsPopulated callback) {
    if (container == nullptr)
        return;
    IncrementalOffersController* offers = IncrementalOffersController::Instance();
    IGoodsGameAdapter* goods = offers == nullptr ? nullptr : offers->GoodsGameAdapter();
    if (goods == nullptr)
        return;
    // The container shows one list: the previous challenge's goes.
    container->DestroyChildren();
    goods->PopulateGoods(goodsList, container, std::move(callback), std::nullopt);
}

void IncrementalOffersMissionProgressView::UpdateProgressAnimationGoods(
    const QuarloGoodsList& missionGoodsList) {
    PopulateGoodsInContainer(missionGoodsList, progressAnimationGoodContainer.Get(), {});
}

void IncrementalOffersMissionProgressView::UpdateChallengeRewards(
    const QuarloGoodsList& challengeRewards, IGoodsGameAdapter::GoodsPopulated callback) {
    PopulateGoodsInContainer(challengeRewards, challengeRewardsContainer.Get(),
                             std::move(callback));
}

// The finished look is applied last, so it overrides the text and rewards set by the steps before
// it.
void IncrementalOffersMissionProgressView::InitCurChallengeView() {
    MissionProgressViewSingleChallenge::InitCurChallengeView();
    std::shared_ptr<QuarloChallengeModel> active =
        _missionModel ? _missionModel->GetActiveChallenge() : nullptr;
    if (active && active->GoodsList())
        UpdateChallengeRewards(*active->GoodsList());
    SetProgressBarAsMissionCompletedIfNeeded(active.get());
}

bool IncrementalOffersMissionProgressView::SetProgressBarAsMissionCompletedIfNeeded(
    const QuarloChallengeModel*) {
    if (!_missionModel)
        return false;
    const MissionStatus status = _missionModel->MissionStatus();
    // Without a progress text this returns false even for a finished mission, and the rewards
    // container is left as it is.
    if ((status != MissionStatus::Completed && status != MissionStatus::Awarded) ||
        _missionProgressText.Get() == nullptr)
        return false;
    _missionProgressText->SetText(ALL_CHALLENGES_COMPLETED);
    if (challengeRewardsContainer.Get() != nullptr)
        challengeRewardsContainer->GameObject().SetActive(false);
    return true;
}

engine::Task<void> IncrementalOffersMissionProgressView::AnimateSwapChallenge(
    std::shared_ptr<QuarloChallengeModel> challengeModel) {
    // The view can be destroyed while the coroutine is suspended, so this reference is tested
    // after an await before any member is touched.
    engine::Ref<IncrementalOffersMissionProgressView> self(this);
    if (SetProgressBarAsMissionCompletedIfNeeded(challengeModel.get()))
        co_return;
    auto emptying = AnimateProgressBar(0, false);
    co_await emptying;
    if (self.Get() == nullptr)
        co_return;
    std::shared_ptr<QuarloChallengeModel> active =
        _missionModel ? _missionModel->GetActiveChallenge() : nullptr;
    InitProgressBar(active.get());
    // Whatever value InitProgressBar left is replaced by 0, so the fill below starts from an empty
    // bar.
    if (_missionProgressBar.Get() != nullptr)
        _missionProgressBar->SetValue(0);
    if (challengeModel && challengeModel->ChallengeProgress() != 0) {
        // Order is turned into a value one lower: a challenge with order 3 passes 2.
        auto filling = AnimateMissionProgress(challengeModel->Order() - 1);
        co_await filling;
        if (self.Get() == nullptr)
            co_return;
    }
    // Stays empty without a challenge or goods; the swap still runs and then clears the old icons.
    QuarloGoodsList rewards;
    if (challengeModel && challengeModel->GoodsList())
        rewards = *challengeModel->GoodsList();
    auto swapping = AnimateChallengeRewardsUpdate(std::move(rewards));
    co_await swapping;
}

engine::Task<void> IncrementalOffersMissionProgressView::AnimateChallengeRewardsUpdate(
    QuarloGoodsList rewardsList) {
    engine::Ref<IncrementalOffersMissionProgressView> self(this);
    auto swappingOut = AnimateChallengeSwapOut();
    co_await swappingOut;
    if (self.Get() == nullptr)
        co_return;
    engine::TaskCompletionSource<void> shown;
    // Mirrors the early returns of PopulateGoodsInContainer. If any of these were missing, the
    // callback would never run and awaiting the source would never end.
    const bool showing = challengeRewardsContainer.Get() != nullptr &&
                         IncrementalOffersController::Instance() != nullptr &&
                         IncrementalOffersController::Instance()->GoodsGameAdapter() != nullptr;
    if (showing) {
        // The callback holds its own copy of the completion source and so does not refer into this
        // coroutine's frame.
        UpdateChallengeRewards(rewardsList, [shown](auto) { shown.TrySetResult(); });
        auto populated = shown.Task();
        co_await populated;
        if (self.Get() == nullptr)
            co_return;
    }
    // Seconds become whole milliseconds, rounded rather than cut off: the default 0.2 gives 200.
    const auto delay = std::chrono::milliseconds(
        static_cast<int64_t>(std::lround(secondsDelayBeforeChestEntry * 1000.0f)));
    auto waiting = engine::Delay(delay);
    co_await waiting;
    if (self.Get() == nullptr)
        co_return;
    auto swappingIn = AnimateChallengeSwapIn();
    co_await swappingIn;
}

}  // namespace IncrementalOffers
