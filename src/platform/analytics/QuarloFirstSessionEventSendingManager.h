#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "platform/analytics/AnalyticsEvent.h"

// The first-session funnel: "LD:" step events that go out only during the
// first run of an install, each name at most once, through
// QO::C().Analytics() (so they wait in its queue until analytics starts).
//
// A run is the first session when the device store holds neither the
// haptics setting (written on every later run) nor a "FirstSession" other
// than 1. The constructor then stores "FirstSession" 0 at once, so a session
// killed half-way is not repeated, and the mode ends at the first reload.
// The loader makes the manager before the haptics set-up writes its setting.
//
//   QO::C().FirstSessionEventSendingManager().SendEvent(
//       AnalyticsEvent("LD:108_Loader_Done", {"Development", "Loader"}), false);
//
// One per process (Instance(), also QO::C().FirstSessionEventSendingManager());
// forgotten when the world goes. Main thread only.
class QuarloFirstSessionEventSendingManager {
public:
    static constexpr const char* FIRST_SESSION_KEY = "FirstSession";
    static constexpr const char* PREFS_HAPTICS_ENABLED = "HapticsEnabled";

    static QuarloFirstSessionEventSendingManager& Instance();

    // Detects the first session (see above) and, in one, follows the reload
    // controller's OnBeforeReload.
    QuarloFirstSessionEventSendingManager();
    QuarloFirstSessionEventSendingManager(const QuarloFirstSessionEventSendingManager&) = delete;
    QuarloFirstSessionEventSendingManager& operator=(const QuarloFirstSessionEventSendingManager&) =
        delete;

    // Sends analyticsEvent with the log flag unless this is not the first
    // session, its name was sent before in this run, or a name sent before
    // contains one of dontSendMatches (checked in order); each refusal is a
    // Debug line that begins "Not sending event ".
    void SendEvent(const AnalyticsEvent& analyticsEvent, bool log,
                   const std::vector<std::string>& dontSendMatches = {});

    bool IsFirstSession() const { return m_isFirstSession; }
    void SetIsFirstSession(bool isFirstSession) { m_isFirstSession = isFirstSession; }
    // Ends first-session mode (for good in this install).
    void OnReloadImminent();

private:
    std::set<std::string> _firedEvents;
    bool m_isFirstSession = false;
    engine::ScopedSubscription m_reloadSubscription;
};
