#pragma once

#include <any>

#include "cardgame/endgame/EndGamePhase.h"

// A phase that behaves as the base; its skip, like the base's, completes at
// once and changes nothing.
class EndGameStarsPhase : public EndGamePhase {
public:
    engine::Task<void> SkipPhase(std::any context) override;
};
