#pragma once

#include "engine/core/Component.h"

class IGameDataProvider;
class PlayerInGameBoosterGameStep;

// The match's hints; the game's hint controller derives from it and reads
// the match record it was given.
class HintController : public engine::Component {
public:
    // Keeps the record; null is refused with an error line and keeps nothing.
    void SetGameDataProvider(IGameDataProvider* gameDataProvider);
    // Offers the in-game booster step, whose booster hints the game's
    // controller runs; true when the controller keeps it. The base keeps
    // nothing.
    virtual bool SetBoosterGameStep(PlayerInGameBoosterGameStep* step);
    // A booster was clicked or in-game items arrived: the game's controller
    // may restart its hints. Nothing in the base.
    virtual void RestartHintsAfterBoosterClick();

protected:
    IGameDataProvider* _gameDataProvider = nullptr;
};
