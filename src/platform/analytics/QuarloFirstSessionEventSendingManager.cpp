/*
 * Decides in the constructor whether this run is the install's first session, then filters events
 * by that flag and by the names already sent. An event that passes is recorded and handed to the
 * dispatcher. The names are held in memory only.
 */
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"

#include "engine/storage/Prefs.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

QuarloFirstSessionEventSendingManager& QuarloControllers::FirstSessionEventSendingManager() {
    return Get<QuarloFirstSessionEventSendingManager>();
}

QuarloFirstSessionEventSendingManager& QuarloFirstSessionEventSendingManager::Instance() {
    return QO::C().FirstSessionEventSendingManager();
}

QuarloFirstSessionEventSendingManager::QuarloFirstSessionEventSendingManager() {
    auto& store = engine::Prefs::Store();
    // A missing FirstSession reads as 1, so a fresh install passes; the 0 stored below makes the
    // next construction return here, with the flag false and no reload subscription.
    if (store.HasKey(PREFS_HAPTICS_ENABLED) || store.GetInt(FIRST_SESSION_KEY, 1) != 1)
        return;
    store.SetInt(FIRST_SESSION_KEY, 0);
    m_isFirstSession = true;
    m_reloadSubscription = QO::C().Get<QuarloReloadController>().OnBeforeReload.AddScoped(
        [this] { OnReloadImminent(); });
}

void QuarloFirstSessionEventSendingManager::SendEvent(
    const AnalyticsEvent& analyticsEvent, bool log,
    const std::vector<std::string>& dontSendMatches) {
    const std::string& name = analyticsEvent.Name;
    if (!m_isFirstSession) {
        QuarloLogger::Debug("Not sending event " + name + " because it's not the first session.");
        return;
    }
    if (_firedEvents.contains(name)) {
        QuarloLogger::Debug("Not sending event " + name + " because it's already been sent.");
        return;
    }
    // The search runs over names already sent, not over this event's name: once
    // "LD:108_Loader_Done" has gone out, the match "LD:108" blocks this event.
    for (const std::string& match : dontSendMatches) {
        for (const std::string& fired : _firedEvents) {
            if (fired.find(match) != std::string::npos) {
                QuarloLogger::Debug("Not sending event " + name +
                                    " because it matches DontSendMatch " + match);
                return;
            }
        }
    }
    // Recorded before the dispatch, so the same name sent again by a listener during it is
    // refused.
    _firedEvents.insert(name);
    QO::C().Analytics().SendEvent(analyticsEvent, log);
}

void QuarloFirstSessionEventSendingManager::OnReloadImminent() {
    m_isFirstSession = false;
}
