#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "goods/QuarloGoodsList.h"
#include "missions/model/ChallengeTypes.h"
#include "missions/model/MissionStatus.h"
#include "missions/model/QuarloChallengeModel.h"

namespace engine {
class Sprite;
}

// One mission of the player: a server-run task of a type (daily, ad-hoc,
// genie, weekly, lava, pets) holding an ordered list of challenges, of which
// one is in play (ActiveChallengeOrder), and when it ends.
//
// Made by the missions parser (as this class or its genie and weekly
// variants) and owned by the missions model through shared pointers; views
// may keep one while the list is replaced. The copy constructor makes a
// snapshot (see there). Challenges are found by their Order, never by their
// position: the parser drops challenges of unknown kinds, so the orders of a
// list may have gaps. Main thread only.
class QuarloMissionModel {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // missionEndIntervalSec: seconds from now (the local clock) to the end;
    // goodsList may be null.
    QuarloMissionModel(std::string missionId,
                       std::vector<std::shared_ptr<QuarloChallengeModel>> challenges,
                       int64_t missionEndIntervalSec,
                       std::shared_ptr<const QuarloGoodsList> goodsList, int32_t missionType,
                       ::MissionStatus missionStatus, int32_t activeChallengeOrder,
                       std::string missionAssets);
    // A snapshot: a plain QuarloMissionModel (whatever the source's variant)
    // with the source's values and a new model for every challenge (target
    // numbers and goods shared), so that later changes of the source leave it
    // as it was. Subscribers and challenge images are not copied.
    QuarloMissionModel(const QuarloMissionModel& source);
    QuarloMissionModel& operator=(const QuarloMissionModel&) = delete;
    virtual ~QuarloMissionModel() = default;

    // A claim of this mission that shows no claim popup of its own has paid
    // out these goods.
    engine::Event<const QuarloGoodsList&> OnFinalChallengeClaimed;
    // MissionStatus was set through SetMissionStatus.
    engine::Event<> OnModelStatusChanged;
    // Called, when set, after SetActiveChallengeOrder.
    std::function<void()> OnModelActiveOrderChanged;

    // The mission's own reward, or null.
    const std::shared_ptr<const QuarloGoodsList>& GoodsList() const { return goodsList; }
    // A MissionTypes number, or any other.
    int32_t MissionType() const { return missionType; }
    ::MissionStatus MissionStatus() const { return missionStatus; }
    // Order (from 1) of the challenge in play.
    int32_t ActiveChallengeOrder() const { return activeChallengeOrder; }
    // Name of the mission's asset bundle; empty for none.
    const std::string& MissionAssets() const { return missionAssets; }
    void SetMissionAssets(std::string assets) { missionAssets = std::move(assets); }
    // The server's id, decimal digits.
    const std::string& MissionId() const { return missionId; }
    // When the mission ends, on the local clock (GoodsClock).
    TimePoint MissionEndTime() const { return missionEndTime; }
    // In server order; no entry is null.
    const std::vector<std::shared_ptr<QuarloChallengeModel>>& Challenges() const {
        return challenges;
    }

    // Sets ActiveChallengeOrder, then calls OnModelActiveOrderChanged.
    void SetActiveChallengeOrder(int32_t order);
    // Sets MissionStatus, then raises OnModelStatusChanged.
    void SetMissionStatus(::MissionStatus status);

    int32_t GetNumChallenges() const;
    // The challenge whose Order is ActiveChallengeOrder, or null.
    std::shared_ptr<QuarloChallengeModel> GetActiveChallenge() const;
    // The first challenge whose Order is order, or null: the one look-up of
    // a challenge by its order (claims, opt-in, the next challenge).
    std::shared_ptr<QuarloChallengeModel> GetChallengeByOrder(int32_t order) const;
    // The challenge at the 0-based position, or null outside the list.
    std::shared_ptr<QuarloChallengeModel> GetChallengeByIndex(int32_t index) const;
    // The end is now or past.
    bool IsExpired() const;

    // The sum over the challenges of the step count of Completed and Awarded
    // ones and the progress of the others.
    int32_t GetAccumulatedChallengeProgress() const;
    // The sum of every challenge's step count.
    int32_t GetTotalMissionProgressSteps() const;
    // The sum of the step counts of the challenges at 0 to challengeIndex;
    // 0, with an Error line, for an index outside the list.
    int32_t GetAccumulatedChallengeThreshold(int32_t challengeIndex) const;

    // Raises OnFinalChallengeClaimed with goods, each subscriber guarded.
    void InvokeChallengeClaimedEvent(const QuarloGoodsList& goods);

    // Stores or replaces the custom token image of a kind.
    void SetChallengeAsset(ChallengeTypes kind, std::shared_ptr<const engine::Sprite> image);
    bool HasChallengeAssets() const;
    // The kind's custom token image, or null.
    std::shared_ptr<const engine::Sprite> GetChallengeAsset(ChallengeTypes kind) const;

protected:
    // The sum of the step counts of the challenges at 0 to lastIndex (none
    // below 0, all beyond the end), saturated to 32 bits.
    int32_t SumOfStepCounts(int32_t lastIndex) const;

private:
    std::shared_ptr<const QuarloGoodsList> goodsList;
    int32_t missionType;
    ::MissionStatus missionStatus;
    int32_t activeChallengeOrder;
    std::string missionAssets;
    std::string missionId;
    TimePoint missionEndTime;
    std::vector<std::shared_ptr<QuarloChallengeModel>> challenges;
    std::map<ChallengeTypes, std::shared_ptr<const engine::Sprite>> challengeAssets;
};

// The missions of the player, as the model and the parser hold them.
using QuarloMissionModels = std::vector<std::shared_ptr<QuarloMissionModel>>;
