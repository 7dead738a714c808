#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "missions/views/IMissionView.h"

namespace engine {
class Transform;
}

// Shows the reward of the mission's last challenge (its grand prize).
class MissionFinalChallengeRewardsView : public engine::Component, public IMissionView {
public:
    static constexpr const char* FINAL_REWARDS_LOCATION = "MissionFinalChallengeRewardsContainer";

    // Template field: the container of the goods widgets.
    engine::Ref<engine::Transform> _rewardsContainer;

    // A mission without challenges shows no goods.
    void UpdateView(std::shared_ptr<QuarloMissionModel> model) override;
};
