#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class TabsPanelView;

// Turns the lobby tab panel's page changes into two signals, the player
// entering and leaving the missions tab (the tab at _tabIndex), which the
// lobby manager hands to the mission controller. It also brings the player
// to the missions tab once the "Missions" feature's unlock has been shown,
// when that feature is displayed. It sits on the panel or above it; placed
// elsewhere without a panel set, it logs an error and does nothing. Main
// thread only.
class MissionTabTracker : public engine::Component {
public:
    static constexpr const char* MISSIONS_FEATURE_NAME = "Missions";

    // Raised when the missions tab was entered, and when it was left.
    static engine::Event<>& OnEnterMissionScreen();
    static engine::Event<>& OnExitMissionScreen();

    // Template fields; when the panel is unset, the first one on this
    // object or below it (inactive ones too).
    int32_t _tabIndex = 1;
    engine::Ref<TabsPanelView> _tabsPanelView;

    // A page change from currentTab to targetTab: leaving the missions tab
    // raises OnExitMissionScreen, then arriving at it OnEnterMissionScreen;
    // nothing when the two are the same.
    void HandleTransition(int32_t currentTab, int32_t targetTab);
    // For "Missions", when it is tracked and displayed, switches the panel
    // to the missions tab without a sound; any other feature, nothing.
    void ShowMissionTab(const std::string& featureName);

protected:
    void Created() override;
    void Destroyed() override;

private:
    // Follows the unlockable features' unlocks once their controller exists
    // (now, or when the panel has built its tabs).
    void FollowUnlocks();
    void OnTabsBuilt();

    bool m_listening = false;
};
