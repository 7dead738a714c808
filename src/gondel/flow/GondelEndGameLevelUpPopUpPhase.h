#pragma once

#include "engine/events/Event.h"

// The end game's level-up step. OnLevelUp is raised right after the new
// level of the end-of-match record was written into the signed-in user
// model; screens add and remove their handler on it.
class GondelEndGameLevelUpPopUpPhase {
public:
    // World-scoped, class-wide: one event per world, forgotten with it.
    static engine::Event<>& OnLevelUp();
};
