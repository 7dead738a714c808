#pragma once

#include "engine/events/Event.h"

// The game's matchmaking screen presenter. For now only its announcements
// that matchmaking starts and that it ended, which the table controller and
// the match steps listen to before the screen exists. The events are kept per
// world.
class GondelMatchMakingPresenter {
public:
    // Raised when matchmaking starts.
    static engine::Event<>& StartingMatchMaking();
    // Raised after the players-found animation, just before the scene
    // "MatchMaking" goes; the seats are shown then.
    static engine::Event<>& OnMatchMakingEnded();
};
