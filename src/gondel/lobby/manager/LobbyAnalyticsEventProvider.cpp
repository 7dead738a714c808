/*
 * Reports a press of the play button along two independent routes, a REST tracking coroutine that
 * is started and left to run, and an analytics event sent directly. Each route has its own error
 * handling, so a failure in the first does not keep the second from being sent. The event object
 * is built once with the provider and reused for later presses.
 */
#include "gondel/lobby/manager/LobbyAnalyticsEventProvider.h"

#include <exception>
#include <utility>

#include "engine/tasks/Forget.h"
#include "engine/tasks/Task.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Filled with the tracking name, its number and the failure, so the line begins "Failed to send
// analytics event LOBBY_PLAY_BUTTON_CLICKED_ID (100).".
constexpr const char* TRACKING_FAILED = "Failed to send analytics event {0} ({1})., {2}";

void LogTrackingFailure(const std::string& failure) {
    QuarloLogger::ErrorFormat(
        TRACKING_FAILED, LobbyAnalyticsEventProvider::PLAY_BUTTON_CLICKED_TRACKING_NAME,
        LobbyAnalyticsEventProvider::PLAY_BUTTON_CLICKED_TRACKING_EVENT, failure);
}

// The tracking call runs on by itself; whatever it throws is logged here.
engine::Task<void> TrackPlayButtonClicked() {
    // The try has to be inside the coroutine: the caller does not await it, so its own catch
    // cannot see what is thrown after a suspension.
    try {
        // Not after the later steps of a match's way (101 to 104).
        std::vector<int32_t> notAfter{101, 102, 103, 104};
        co_await QO::C().RestTracking().TrackEvent(
            LobbyAnalyticsEventProvider::PLAY_BUTTON_CLICKED_TRACKING_EVENT, true, true, {},
            std::move(notAfter));
    } catch (const std::exception& e) {
        LogTrackingFailure(e.what());
    }
}

}  // namespace

const std::vector<std::string>& LobbyAnalyticsEventProvider::eventChannels() {
    static const std::vector<std::string> channels{"Game", "GameStats"};
    return channels;
}

LobbyAnalyticsEventProvider::LobbyAnalyticsEventProvider()
    : eventPlayButtonPressed(playButtonClickedEvent, eventChannels()) {}

void LobbyAnalyticsEventProvider::SendLobbyPlayButtonClickedAnalytics() {
    try {
        // The catch here covers a failure to start the tracking, which the coroutine's own handler
        // would not see.
        engine::Forget(TrackPlayButtonClicked(), "LobbyAnalyticsEventProvider.Tracking");
    } catch (const std::exception& e) {
        LogTrackingFailure(e.what());
    }
    try {
        QO::C().Analytics().SendEvent(&eventPlayButtonPressed, true);
    } catch (const std::exception& e) {
        QuarloLogger::ErrorFormat("Failed to send analytics event {0}, {1}",
                                  eventPlayButtonPressed.Name, e.what());
    }
}
