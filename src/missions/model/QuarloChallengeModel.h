#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "goods/QuarloGoodsList.h"
#include "missions/model/ChallengeStatus.h"
#include "missions/model/ChallengeTypes.h"
#include "missions/model/MissionBetOperator.h"

// One challenge of a mission: what to do (its kind and target numbers), how
// far the player got, what it pays, and its state.
//
// Made by the missions parser and by the snapshot copy of a mission; a
// mission owns its challenges through shared pointers, so a view may keep one
// while the list is replaced. The target numbers and the goods are shared
// with snapshot copies and never changed after construction. Status changes
// go through UpdateStatus so that the missions model can announce them.
// Main thread only.
class QuarloChallengeModel {
public:
    // goodsList may be null (no reward).
    QuarloChallengeModel(ChallengeStatus status, std::vector<int32_t> targetParams, int32_t order,
                         int32_t bet, ::MissionBetOperator betOperator,
                         ChallengeTypes challengeType, int32_t challengeProgress,
                         std::shared_ptr<const QuarloGoodsList> goodsList, bool isOptIn);
    // Copies every field; the target numbers and the goods are shared.
    QuarloChallengeModel(const QuarloChallengeModel&) = default;
    QuarloChallengeModel& operator=(const QuarloChallengeModel&) = delete;

    ChallengeStatus Status() const { return status; }
    // The first number is the steps to complete the challenge; later ones
    // qualify it (the second picks its sub-texts and icon).
    const std::vector<int32_t>& TargetParams() const { return *targetParams; }
    // Position in the mission, from 1.
    int32_t Order() const { return order; }
    int32_t Bet() const { return bet; }
    ::MissionBetOperator MissionBetOperator() const { return betOperator; }
    ChallengeTypes ChallengeType() const { return challengeType; }
    int32_t ChallengeProgress() const { return challengeProgress; }
    // The reward, or null.
    const std::shared_ptr<const QuarloGoodsList>& GoodsList() const { return goodsList; }
    bool IsOptInRequired() const { return isOptIn; }

    // The first target number: steps to complete. 0 when the server sent no
    // target numbers, so that sums and checks never read past the list.
    int32_t ChallengeStepsCount() const;
    // Opt-in required and still Locked.
    bool IsLockedUntilOptIn() const;

    void UpdateProgress(int32_t progress) { challengeProgress = progress; }
    // Progress to ChallengeStepsCount.
    void UpdateProgressComplete() { challengeProgress = ChallengeStepsCount(); }
    // Sets the status, then raises the missions model's OnMissionsModelsUpdate
    // while its UpdateStatusAutomatically holds (it makes the model when
    // there is none yet).
    void UpdateStatus(ChallengeStatus newStatus);

private:
    ChallengeStatus status;
    std::shared_ptr<const std::vector<int32_t>> targetParams;
    int32_t order;
    int32_t bet;
    ::MissionBetOperator betOperator;
    ChallengeTypes challengeType;
    int32_t challengeProgress;
    std::shared_ptr<const QuarloGoodsList> goodsList;
    bool isOptIn;
};
