#pragma once

#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "lobby/tabs/ITabStatus.h"

namespace engine {
class Scene;
}

// The buy page tab's status: the badge shows until the tab is first
// selected in this run of the app (shownThisSession, class-wide; each world
// starts a run afresh), and stays off after that in later lobby visits. It
// is evaluated again at every change of the active scene (held once,
// however many panel builds). A selection also stores the time of the visit
// on the device, under "LastBuyPageTabVisit_" and the user's id, as decimal
// Unix seconds. GetNotificationStatus decides the badge; a subclass may
// answer otherwise.
class BuyPageTabStatus : public ITabStatus {
public:
    static constexpr const char* TAB_NAME = "IMSBuyPage";
    static constexpr const char* LAST_VISIT_PREFS_KEY = "LastBuyPageTabVisit_";

    // The tab was selected in this run.
    static bool shownThisSession();

    engine::Event<>& OnStatusUpdated() override { return m_onStatusUpdated; }
    void Initialize() override;
    bool IsLocked() override { return false; }
    bool IsComingSoon() override { return false; }
    void TabClicked() override;
    std::optional<std::string> GetNotificationData() override { return std::nullopt; }
    std::string TabName() const override { return TAB_NAME; }
    bool HasPendingStatusUpdate() const override { return m_hasPendingStatusUpdate; }
    void SetHasPendingStatusUpdate(bool value) { m_hasPendingStatusUpdate = value; }

    // Takes GetNotificationStatus(); when it differs from the badge, sets the
    // badge to it and raises OnStatusUpdated (else raises nothing).
    void UpdateNotificationData();
    virtual bool GetNotificationStatus();

protected:
    bool _notificationStatus = false;

private:
    void OnActiveSceneChanged(engine::Scene* previous, engine::Scene* next);

    engine::Event<> m_onStatusUpdated;
    bool m_hasPendingStatusUpdate = false;
};
