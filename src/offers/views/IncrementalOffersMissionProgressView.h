#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "missions/views/MissionProgressViewSingleChallenge.h"
#include "platform/contract/IGoodsGameAdapter.h"

namespace engine {
class Transform;
}

class QuarloGoodsList;

namespace IncrementalOffers {

// The mission panel of an incremental offer's snake: the progress of one
// challenge, the good that just arrived from a redeemed offer and the active
// challenge's rewards, swapped challenge by challenge; a finished mission
// reads ALL_CHALLENGES_COMPLETED with its rewards hidden. SnakeTemplateWithMission
// drives it. Goods are shown through the offers controller's goods adapter.
// Main thread only.
class IncrementalOffersMissionProgressView : public MissionProgressViewSingleChallenge {
public:
    // Template fields; an unset container skips what it would show.
    engine::Ref<engine::Transform> progressAnimationGoodContainer;
    engine::Ref<engine::Transform> challengeRewardsContainer;
    float secondsDelayBeforeChestEntry = 0.2f;

    // Unless the mission is finished: the bar down to 0, set up for the
    // active challenge, up to this challenge's progress when it has any,
    // then the swap of the rewards to this challenge's goods.
    engine::Task<void> AnimateSwapChallenge(
        std::shared_ptr<QuarloChallengeModel> challengeModel) override;
    // The base's current challenge, the active challenge's rewards, and the
    // finished look when the mission is done.
    void InitCurChallengeView() override;

    // Shows the goods in progressAnimationGoodContainer.
    void UpdateProgressAnimationGoods(const QuarloGoodsList& missionGoodsList);
    // Shows the goods in challengeRewardsContainer; callback (optional) gets
    // the views made.
    void UpdateChallengeRewards(const QuarloGoodsList& challengeRewards,
                                IGoodsGameAdapter::GoodsPopulated callback = {});
    // Replaces what container shows with the goods' views; nothing (and no
    // callback) without a container or without the offers' goods adapter.
    void PopulateGoodsInContainer(const QuarloGoodsList& goodsList, engine::Transform* container,
                                  IGoodsGameAdapter::GoodsPopulated callback);
    // When the bound mission is Completed or Awarded and there is a progress
    // text: ALL_CHALLENGES_COMPLETED there, the rewards hidden, true.
    // challengeModel is not consulted.
    bool SetProgressBarAsMissionCompletedIfNeeded(const QuarloChallengeModel* challengeModel);
    // Swap-out, the new rewards, secondsDelayBeforeChestEntry, swap-in.
    engine::Task<void> AnimateChallengeRewardsUpdate(QuarloGoodsList rewardsList);
};

}  // namespace IncrementalOffers
