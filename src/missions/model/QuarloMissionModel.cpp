/*
 * Stores a mission's data, finds its challenges by order or position, and adds up their steps for
 * progress displays. The constructor removes null challenges, which lets the look-ups and sums
 * dereference entries unchecked. The two setters store first and notify afterwards, even when the
 * value stays the same. The sums run in 64 bits and are cut to 32 at the end, so accumulated
 * progress, threshold and total can be compared on one scale.
 */
#include "missions/model/QuarloMissionModel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "goods/GoodsClock.h"
#include "platform/common/ActionUtilities.h"
#include "platform/logging/QuarloLogger.h"

// The erase in the body names this->challenges because the parameter of the same name has been
// moved from by then.
QuarloMissionModel::QuarloMissionModel(
    std::string missionId, std::vector<std::shared_ptr<QuarloChallengeModel>> challenges,
    int64_t missionEndIntervalSec, std::shared_ptr<const QuarloGoodsList> goodsList,
    int32_t missionType, ::MissionStatus missionStatus, int32_t activeChallengeOrder,
    std::string missionAssets)
    : goodsList(std::move(goodsList)),
      missionType(missionType),
      missionStatus(missionStatus),
      activeChallengeOrder(activeChallengeOrder),
      missionAssets(std::move(missionAssets)),
      missionId(std::move(missionId)),
      // Cut to a century either way, so that no server number overflows the
      // time point.
      missionEndTime(GoodsClock::NowPlusSeconds(static_cast<double>(missionEndIntervalSec))),
      challenges(std::move(challenges)) {
    // The list holds challenges only; a null entry would be no challenge.
    std::erase(this->challenges, nullptr);
}

// The end is copied as a point in time, not counted again from now, so the snapshot expires
// together with its source.
QuarloMissionModel::QuarloMissionModel(const QuarloMissionModel& source)
    : goodsList(source.goodsList),
      missionType(source.missionType),
      missionStatus(source.missionStatus),
      activeChallengeOrder(source.activeChallengeOrder),
      missionAssets(source.missionAssets),
      missionId(source.missionId),
      missionEndTime(source.missionEndTime) {
    challenges.reserve(source.challenges.size());
    // Copying the pointers alone would let later status and progress changes of the source show up
    // in the snapshot.
    for (const auto& challenge : source.challenges)
        challenges.push_back(std::make_shared<QuarloChallengeModel>(*challenge));
}

void QuarloMissionModel::SetActiveChallengeOrder(int32_t order) {
    // Set before the call, so that GetActiveChallenge already answers for the new order inside the
    // callback.
    activeChallengeOrder = order;
    if (OnModelActiveOrderChanged)
        OnModelActiveOrderChanged();
}

void QuarloMissionModel::SetMissionStatus(::MissionStatus status) {
    missionStatus = status;
    OnModelStatusChanged.Invoke();
}

int32_t QuarloMissionModel::GetNumChallenges() const {
    return static_cast<int32_t>(challenges.size());
}

std::shared_ptr<QuarloChallengeModel> QuarloMissionModel::GetActiveChallenge() const {
    // Null when the active order falls into a gap: with orders 1 and 3 in the list, active order 2
    // finds nothing.
    return GetChallengeByOrder(activeChallengeOrder);
}

std::shared_ptr<QuarloChallengeModel> QuarloMissionModel::GetChallengeByOrder(int32_t order) const {
    for (const auto& challenge : challenges)
        if (challenge->Order() == order)
            return challenge;
    return nullptr;
}

std::shared_ptr<QuarloChallengeModel> QuarloMissionModel::GetChallengeByIndex(int32_t index) const {
    // Checked while still signed; a negative index cast to size_t would become a huge position.
    if (index < 0 || index >= GetNumChallenges())
        return nullptr;
    return challenges[static_cast<size_t>(index)];
}

bool QuarloMissionModel::IsExpired() const {
    // A mission whose end equals the current time already counts as expired.
    return missionEndTime - GoodsClock::Now() <= TimePoint::duration::zero();
}

namespace {

// Server numbers may be as large as a 32-bit number holds, so sums are taken
// wide and cut to that range instead of overflowing.
int32_t Saturated(int64_t sum) {
    // Two challenges of 2,000,000,000 steps sum to 4,000,000,000 and come out as 2,147,483,647.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t QuarloMissionModel::GetAccumulatedChallengeProgress() const {
    int64_t sum = 0;
    for (const auto& challenge : challenges) {
        const ChallengeStatus status = challenge->Status();
        const bool done =
            status == ChallengeStatus::Completed || status == ChallengeStatus::Awarded;
        // Finished challenges count in full whatever their stored progress. With steps 5, 10 and
        // 8, the first Awarded, the second Active at 4 and the third Locked at 0, the sum is 5 + 4
        // + 0 = 9.
        sum += done ? challenge->ChallengeStepsCount() : challenge->ChallengeProgress();
    }
    return Saturated(sum);
}

int32_t QuarloMissionModel::GetTotalMissionProgressSteps() const {
    // An empty list passes -1, for which the loop does not run and the total is 0.
    return SumOfStepCounts(GetNumChallenges() - 1);
}

int32_t QuarloMissionModel::SumOfStepCounts(int32_t lastIndex) const {
    int64_t sum = 0;
    for (int32_t i = 0; i <= lastIndex && i < GetNumChallenges(); ++i)
        sum += challenges[static_cast<size_t>(i)]->ChallengeStepsCount();
    return Saturated(sum);
}

int32_t QuarloMissionModel::GetAccumulatedChallengeThreshold(int32_t challengeIndex) const {
    if (challengeIndex < 0 || challengeIndex >= GetNumChallenges()) {
        QuarloLogger::Error("Error - passed an invalid challenge index " +
                            std::to_string(challengeIndex) + " to a mission with " +
                            std::to_string(GetNumChallenges()) +
                            " challenges when trying to get accumulated challenge threshold.");
        return 0;
    }
    // The challenge at the index is included: steps 5, 10 and 8 give 15 for index 1, the point at
    // which the second challenge is full.
    return SumOfStepCounts(challengeIndex);
}

void QuarloMissionModel::InvokeChallengeClaimedEvent(const QuarloGoodsList& goods) {
    // Goes through SafeInvoke, unlike the plain Invoke of SetMissionStatus.
    ActionUtilities::SafeInvoke(OnFinalChallengeClaimed, goods);
}

void QuarloMissionModel::SetChallengeAsset(ChallengeTypes kind,
                                           std::shared_ptr<const engine::Sprite> image) {
    challengeAssets[kind] = std::move(image);
}

bool QuarloMissionModel::HasChallengeAssets() const {
    return !challengeAssets.empty();
}

std::shared_ptr<const engine::Sprite> QuarloMissionModel::GetChallengeAsset(
    ChallengeTypes kind) const {
    // Uses find because operator[] would add an empty entry, after which HasChallengeAssets would
    // report images that do not exist.
    const auto it = challengeAssets.find(kind);
    return it == challengeAssets.end() ? nullptr : it->second;
}
