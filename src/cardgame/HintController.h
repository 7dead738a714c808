#pragma once

#include "engine/core/Component.h"

class IGameDataProvider;

// The match's hints; the game's hint controller derives from it and reads
// the match record it was given.
class HintController : public engine::Component {
public:
    // Keeps the record; null is refused with an error line and keeps nothing.
    void SetGameDataProvider(IGameDataProvider* gameDataProvider);

protected:
    IGameDataProvider* _gameDataProvider = nullptr;
};
