#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class DailyDashCometView;
class DailyMissionMainView;
class QuarloGoodsList;
class WeeklyMissionView;

// The flow that follows a daily challenge's claim in the lobby's missions
// tab with a reward comet to the weekly panel. Once the daily mission has a
// Completed challenge it waits for the next goods to be added; when they
// hold a mission item ("MI") it waits for the last popup to close (after a
// second claim request meanwhile: first for the next popup to show, then
// for the last one to close), and then flies the comet from where the
// daily claim was to the weekly panel's comet end, or, without either
// position, refreshes the weekly panel at once. While the flow waits,
// WeeklyWaitingForUpdate is set and the tab leaves the weekly panel as it is.
//
// Owned by the tab view, which calls UnsubScribeFromEvents before it drops
// it; the views are held by reference and may go first. Main thread only.
class WeeklyMissionClaimFlowHandler {
public:
    WeeklyMissionClaimFlowHandler(engine::Ref<DailyMissionMainView> dailyMissionMainView,
                                  engine::Ref<WeeklyMissionView> weeklyMissionMainView,
                                  engine::Ref<DailyDashCometView> dailyDashCometView);
    ~WeeklyMissionClaimFlowHandler();
    WeeklyMissionClaimFlowHandler(const WeeklyMissionClaimFlowHandler&) = delete;
    WeeklyMissionClaimFlowHandler& operator=(const WeeklyMissionClaimFlowHandler&) = delete;

    bool WeeklyWaitingForUpdate() const { return m_weeklyWaitingForUpdate; }
    int32_t ClaimRequestCount() const { return claimRequestCount; }

    // Starts waiting for goods when the daily mission has a completed
    // challenge (or the flow already waits).
    void TryStartWeeklyMissionFlow();
    // Whether the flow waits for a claim: already waiting, or (setting the
    // wait) a Completed challenge in the daily mission. Without a daily
    // mission or its challenges, whether it already waits.
    bool CheckForCompletedDailyMissionChallenges();
    // The first goods added end the wait for goods; with a mission item
    // among them they count as a claim request.
    void OnGoodsAdded(const QuarloGoodsList* goods);
    void HandleWeeklyMissionClaim();
    void ClaimRequestedMoreThanOnce();
    void WaitForClaim(engine::GameObject* popup);
    // The popups are closed: the comet, or the weekly panel's refresh.
    void UpdateWeeklyViewPostClaim();
    void OnWeeklyDashCometDone();
    void UnsubScribeFromEvents();

private:
    void PostClaim();

    engine::Ref<DailyMissionMainView> _dailyMissionMainView;
    engine::Ref<WeeklyMissionView> _weeklyMissionMainView;
    engine::Ref<DailyDashCometView> _dailyDashCometView;
    int32_t claimRequestCount = 0;
    bool m_weeklyWaitingForUpdate = false;
    // Read by the comet's completion, which may outlive the handler.
    std::shared_ptr<WeeklyMissionClaimFlowHandler*> m_self;
};
