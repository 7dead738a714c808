#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "lobby/tabs/ITabStatus.h"

// The missions tab's status: the badge counts the completed challenges of
// the daily mission, or shows "!" while the weekly mission was never looked
// at; otherwise none. It follows the missions model's updates (held once,
// however many panel builds), and refreshes 1.5 s of game time after the tab
// is selected, so that a claim made meanwhile has landed. Without a missions
// model it logs an Error line and keeps its last answers. Never locked here;
// IsLocked is for the game's status to decide.
class MissionsTabStatus : public ITabStatus {
public:
    static constexpr const char* TAB_NAME = "Missions";
    static constexpr float REFRESH_AFTER_CLICK_SECONDS = 1.5f;

    engine::Event<>& OnStatusUpdated() override { return m_onStatusUpdated; }
    void Initialize() override;
    bool IsLocked() override;
    bool IsComingSoon() override { return false; }
    void TabClicked() override;
    // The count when at least 1, else "!" for a new weekly mission, else none.
    std::optional<std::string> GetNotificationData() override;
    std::string TabName() const override { return TAB_NAME; }
    bool HasPendingStatusUpdate() const override;

    // Recounts from the missions model and the mission controller's
    // last-seen records, then raises OnStatusUpdated (always).
    void RefreshNotificationData();

protected:
    int32_t _challengesReadyToComplete = 0;
    bool _newWeeklyChallengeActive = false;

private:
    engine::Event<> m_onStatusUpdated;
};
