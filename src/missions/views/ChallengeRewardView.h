#pragma once

#include <cstdint>
#include <memory>

#include "missions/views/MissionRewardView.h"

// Shows the reward of one challenge of the mission (by 0-based position) in
// goodsView.
class ChallengeRewardView : public MissionRewardView {
public:
    // The location that the single-challenge template gives its reward.
    static constexpr const char* CHALLENGE_REWARD_LOCATION = "ChallengeRewardView";

    // Template field, or set by the two-argument update.
    int32_t challengeIndex = 0;

    // The two-argument update at challengeIndex, through its slot.
    void UpdateView(std::shared_ptr<QuarloMissionModel> model) override;
    // Nothing without a mission; keeps the index and shows that challenge's
    // goods (none for a position outside the mission).
    virtual void UpdateView(std::shared_ptr<QuarloMissionModel> model, int32_t index);
};
