#pragma once

#include "engine/core/WorldScoped.h"
#include "engine/events/Event.h"

// The phase step of a match of several phases. Only its class-wide event is
// here: the play-card step follows it.
class GondelPhase {
public:
    // Raised when the client may play again after a new phase began; per
    // world.
    static engine::Event<>& OnCardsPlayableAfterNewPhase() {
        return engine::WorldScoped<engine::Event<>, GondelPhase>::GetOrCreate();
    }
};
