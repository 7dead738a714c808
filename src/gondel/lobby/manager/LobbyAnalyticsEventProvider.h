#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsEvent.h"

// What the lobby's table play button reports when pressed: REST tracking
// event 100 (at most once a run, only with a transaction id, never after
// any of the events 101 to 104; its answer is not awaited) and the
// analytics event "Game:MatchMaking:PlayButtonClicked" on the channels
// "Game" and "GameStats", logged. A failure of either is logged as an
// Error line and never stops the play flow. Main thread only.
class LobbyAnalyticsEventProvider {
public:
    static constexpr const char* playButtonClickedEvent = "Game:MatchMaking:PlayButtonClicked";
    static constexpr int32_t PLAY_BUTTON_CLICKED_TRACKING_EVENT = 100;
    static constexpr const char* PLAY_BUTTON_CLICKED_TRACKING_NAME = "LOBBY_PLAY_BUTTON_CLICKED_ID";
    static const std::vector<std::string>& eventChannels();

    LobbyAnalyticsEventProvider();

    void SendLobbyPlayButtonClickedAnalytics();

    const AnalyticsEvent eventPlayButtonPressed;
};
