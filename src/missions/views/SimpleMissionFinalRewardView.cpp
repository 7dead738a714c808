/*
 * Switches the rewards preview on or off by comparing the template's shown challenge number with
 * the mission's challenge count.
 */
#include "missions/views/SimpleMissionFinalRewardView.h"

#include "engine/core/GameObject.h"
#include "missions/views/MissionFinalChallengeRewardsView.h"
#include "missions/views/SimpleMissionTemplateView.h"

void SimpleMissionFinalRewardView::Initialize(SimpleMissionTemplateView* view) {
    SimpleMissionTemplateComponentView::Initialize(view);
    MissionFinalChallengeRewardsView* rewards = _rewardView.Get();
    if (view == nullptr || rewards == nullptr)
        return;
    const std::shared_ptr<QuarloMissionModel>& mission = view->MissionModel();
    // A missing mission counts as 0 challenges, so any other shown number, such as 1, leaves the
    // preview on.
    const int32_t challenges = mission ? mission->GetNumChallenges() : 0;
    rewards->GameObject().SetActive(view->CurrentShownChallengeNumber != challenges);
}
