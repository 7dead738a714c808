#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Task.h"
#include "missions/model/WeeklyMissionAvailabilityState.h"
#include "missions/views/IMissionView.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
class MissionTimerView;
class QuarloChallengeModel;
class QuarloWeeklyMissionModel;
class WeeklyChallengesHolderView;

// The weekly mission's panel in the lobby's missions tab: its availability
// (locked with a message, or active), the dash, the countdown, the
// first-time animation, and the automatic claim of completed challenges a
// short while after they were shown. The tab drives it: OnTabEntered and
// OnTabExit, UpdateView on every missions update, OnCometDone after a
// claim's comet. While the tab is hidden nothing is shown, but completed
// challenges are still claimed. The player's last-seen state is stored
// whenever the panel shows the mission (after the first-time animation the
// first time), which clears the tab's badge. Main thread only.
class WeeklyMissionView : public engine::Component, public IMissionView {
public:
    static constexpr int WEEKLY_LAYER = 1;

    // Template fields.
    engine::Ref<engine::Animator> _animator;
    std::string _activeAnimationStateName = "Active";
    std::string _lockedAnimationStateName = "Locked";
    std::string _cometEndMoveAnimationStateName = "CometEndMove";
    std::string _specialEntryTriggerName = "SpecialEntry_Challenges";
    // The name of a clip of the animator's controller: its length is the
    // first-time wait.
    std::string _FTUEAnimationClip;
    engine::Ref<engine::Text> _statusText;
    std::string _errorLoadingDataText;
    std::string _startingSoonLoadingDataText;
    engine::Ref<MissionTimerView> _missionTimerView;
    engine::Ref<WeeklyChallengesHolderView> weeklyChallengesHolderView;
    float _delayBeforeClaimingWeeklyChallenge = 1.5f;

    std::shared_ptr<QuarloWeeklyMissionModel> weeklyMissionModel;
    bool _missionTabVisible = false;
    bool _claimingChallenges = false;

    // Set when the first-time animation is due; never cleared.
    bool ShouldCallFtueAnimation() const { return _shouldCallFtueAnimation; }

    // The update with its automatic claim (fire and forget); ignored while
    // a run's claims are pending.
    void UpdateView();
    // Shows the mission; nothing while the tab is hidden.
    void UpdateView(std::shared_ptr<QuarloMissionModel> model) override;
    void OnTabEntered();
    void OnTabExit();
    void OnCometDone();
    // Where reward comets end; none without a dash or its end point.
    std::optional<engine::Vector3> GetCometEndPosition() const;

protected:
    void Start() override;

    void HandleBadDataArrived(WeeklyMissionAvailabilityState state);
    engine::Task<void> CallFTUEAnimation(std::shared_ptr<QuarloWeeklyMissionModel> model);
    engine::Task<void> ClaimChallenges(
        std::vector<std::shared_ptr<QuarloChallengeModel>> challenges);
    // The Completed challenges, or none (with an Error line) without a
    // mission or challenges.
    std::optional<std::vector<std::shared_ptr<QuarloChallengeModel>>> GetChallengesToAutoClaim(
        const std::shared_ptr<QuarloWeeklyMissionModel>& model) const;
    static std::vector<std::shared_ptr<QuarloChallengeModel>> GetCompletedChallenges(
        const QuarloWeeklyMissionModel& model);

private:
    engine::Task<void> UpdateAndClaim();
    engine::Task<void> CallFTUEAnimationBody(std::shared_ptr<QuarloWeeklyMissionModel> model);
    void SaveLastVisibleState(const QuarloWeeklyMissionModel& model);
    float FtueClipLength() const;

    bool _shouldCallFtueAnimation = false;
};
