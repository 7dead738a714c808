#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "offers/views/SnakeTemplateView.h"

class ChallengeClaimView;
class IMSInteractionZone;
class MissionMetaParams;
class QuarloChallengeModel;
class QuarloGoodsList;
class QuarloMissionModel;

namespace IncrementalOffers {

class IncrementalOffersMissionProgressView;

// The snake of an incremental offer joined to a mission: the zone's optional
// parameter "missionType" names the mission, and each offer carries, among
// its rewards, the good that advances it (the external good, by goodTypeCode
// and goodId). A redemption plays the snake's flow with, after the claim of
// the first tile, that good flying into the mission panel, the active
// challenge's bar filling, and a challenge that became complete claimed at
// once: its rewards in the claim view, then the panel swapped to the next
// challenge. A finished mission removes the offers' external good.
//
// Without a usable mission (no "missionType", no mission of the type, no
// active challenge, an id that is no number) it logs why and is a plain
// snake. Each challenge is claimed by one flow at a time. Closed during a
// redemption flow, it has the missions controller pull the mission's
// progress, which the flow may not have shown. Main thread only.
class SnakeTemplateWithMission : public SnakeTemplateView {
public:
    static constexpr const char* MISSION_TYPE_PARAM = "missionType";

    // Template fields.
    std::string goodTypeCode;
    // Negative: the first good of goodTypeCode.
    int32_t goodId = -1;
    engine::Ref<IncrementalOffersMissionProgressView> missionProgressView;
    engine::Ref<ChallengeClaimView> claimView;
    std::string missionGoodEntryTrigger;

    void Initialize() override;
    engine::Task<void> AnimateOfferRedemptionFlowTask(int32_t redeemedOfferStep,
                                                      int32_t nextOfferStep) override;

    // Debug lines of the missions model's missions and of the zone.
    void PrintAllMissionData() const;
    static std::string PrintMissionData(const QuarloMissionModel& mission);
    static std::string PrintIZoneData(const IMSInteractionZone& iZone);
    static std::string PrintOptionalParams(
        const std::map<std::string, std::string>& optionalParams);

    // The active challenge's order and progress as the mission's last
    // visible state (through the missions controller); nothing without one.
    void SaveMissionProgress();
    // Claims the challenge when it is Completed; removes the offers'
    // external good once the mission is Completed or Awarded; saves.
    engine::Task<void> CheckForChallengeOrMissionCompletion(
        std::shared_ptr<QuarloChallengeModel> activeChallenge);
    // What changed since the last visible state: the good's arrival and the
    // bar, then the completion check.
    engine::Task<void> AnimateMissionProgress();
    // Claims the challenge once (a second flow logs at Debug and stops),
    // shows its goods in the claim view until the player closes it, then
    // swaps the panel to the mission's active challenge. A failed claim ends
    // the flow there; the challenge may be claimed again later.
    engine::Task<void> ChallengeClaimFlow(std::shared_ptr<QuarloChallengeModel> activeChallenge);
    engine::Task<void> AnimateMissionGoodEntryAndChallengeProgress(
        std::shared_ptr<QuarloChallengeModel> challengeModel);
    // A copy of the external good of the offer before the current step (the
    // last offer at step 0); empty when it has none.
    QuarloGoodsList GetMissionGoodFromOffer() const;
    // The missions controller's pull of this mission; at once without one.
    engine::Task<void> PullMissionProgress() const;

    const std::shared_ptr<QuarloMissionModel>& Mission() const { return mission; }
    const std::shared_ptr<MissionMetaParams>& MetaParams() const { return metaParams; }
    bool IsFlowPlaying() const { return isFlowPlaying; }

    // The redeemed tile's claim, then the mission's progress.
    engine::Task<void> AnimateRedeemCurrentOffer(int32_t currentStep) override;

protected:
    void Destroyed() override;

private:
    // The mission of the zone's type, or null with the Warn line of why it
    // cannot be shown.
    std::shared_ptr<QuarloMissionModel> UsableMission(int32_t missionType) const;

    std::shared_ptr<QuarloMissionModel> mission;
    std::shared_ptr<MissionMetaParams> metaParams;
    bool isFlowPlaying = false;
    std::vector<int32_t> _currentClaimingChallenges;
};

}  // namespace IncrementalOffers
