#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class DailyDashCometView;
class DailyMissionMainView;
class WeeklyMissionClaimFlowHandler;
class WeeklyMissionView;

// The content of the lobby's missions tab: it hands the mission
// controller's tab entry and exit and every missions update to the daily
// panel and the weekly panel. The weekly panel shows unless experiment 7
// holds a whole number other than 1 (absent, not a number or negative: it
// shows); switched off, or without a mission controller (offline), the
// panel is destroyed as the page wakes (before it starts), and no claim
// flow runs. With it, a WeeklyMissionClaimFlowHandler follows daily claims
// with a comet to the weekly panel and holds the weekly panel's own
// refreshes meanwhile. Main thread only.
class MissionTabView : public engine::Component {
public:
    static constexpr int32_t MISSIONS_AB_TESTING_ID = 7;
    static constexpr int32_t ShouldShowWeeklyID = 1;
    // The tab's name in the lobby's tab list.
    static constexpr const char* MISSIONS_TAB_NAME = "Missions";

    // Template fields; the weekly panel may be unset.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<DailyMissionMainView> _dailyMissionMainView;
    engine::Ref<WeeklyMissionView> _weeklyMissionMainView;
    engine::Ref<DailyDashCometView> _dailyDashCometView;

    MissionTabView();
    ~MissionTabView() override;

    // The player arrived at the tab (once until OnTabExit), and left it.
    // A page started while its tab is the one shown enters at once.
    void OnTabEntered();
    void OnTabExit();
    void OnMissionsModelUpdated();
    // Whether the weekly mission shows, from experiment 7.
    bool EvaulateABTest() const;

    // The claim flow; null while the weekly mission is switched off or
    // before the page woke.
    WeeklyMissionClaimFlowHandler* ClaimFlowHandler() const {
        return _weeklyMissionClaimFlowHandler.get();
    }

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    std::unique_ptr<WeeklyMissionClaimFlowHandler> _weeklyMissionClaimFlowHandler;
    bool m_subscribed = false;
    bool m_entered = false;
};
