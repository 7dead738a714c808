#pragma once

#include "engine/events/Event.h"

// The game's matchmaking screen presenter. For now only its announcement
// that matchmaking starts, which the table controller and the match steps
// listen to before the screen exists. The event is kept per world.
class GondelMatchMakingPresenter {
public:
    // Raised when matchmaking starts.
    static engine::Event<>& StartingMatchMaking();
};
