#pragma once

#include <cstdint>
#include <memory>

#include "engine/tasks/Task.h"
#include "missions/views/MissionProgressView.h"

// A progress view of one challenge: the slider shows the current
// challenge's steps, and a change of challenge swaps the view out and in.
// A completed mission shows ALL_CHALLENGES_COMPLETED instead of a swap.
class MissionProgressViewSingleChallenge : public MissionProgressView {
public:
    static constexpr const char* ALL_CHALLENGES_COMPLETED = "All Challenges Completed";

    // The slider tweens to the progress of the challenge at the index, the
    // text following; no status check and no swap.
    engine::Task<void> AnimateMissionProgress(int32_t challengeIndex) override;
    engine::Task<void> AnimateSwapChallenge(
        std::shared_ptr<QuarloChallengeModel> challengeModel) override;
    // InitProgressBar of the mission's active challenge.
    void InitProgressBar() override;
    // The bar set to the challenge, then its content.
    engine::Task<void> UpdateCurrentChallengeView(
        std::shared_ptr<QuarloChallengeModel> curChallengeModel) override;
    virtual engine::Task<void> AnimateChallengeSwapOut();
    virtual engine::Task<void> AnimateChallengeSwapIn();

    engine::Task<void> AnimateChallengeEnter();
    // Maximum the challenge's step count, value its progress, and the text.
    void InitProgressBar(const QuarloChallengeModel* challengeModel);

private:
    engine::Task<void> AnimateSingleProgressBody(int32_t challengeIndex);
    engine::Task<void> SwapBody(std::shared_ptr<QuarloChallengeModel> challenge);
};
