#pragma once

#include <cstdint>

// The numbers of the match funnel's REST tracking events, from the lobby's
// play button to the game's start. Each is sent by its own caller, with a
// transaction id and at most once per run.
struct GondelRestTrackingEventIds {
    GondelRestTrackingEventIds() = delete;

    static constexpr int32_t LOBBY_PLAY_BUTTON_CLICKED_ID = 100;
    static constexpr int32_t MATCH_STARTING_SOCKET_CONNECTION = 101;
    static constexpr int32_t MATCH_SOCKET_CONNECTION_ESTABLISHESD = 102;
    static constexpr int32_t MATCH_L1_MESSAGE_ARRIVED = 103;
    static constexpr int32_t MATCH_G1_MESSAGE_ARRIVED = 104;
};
