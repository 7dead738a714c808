#pragma once

#include <string>

#include "cardgame/mvp/AbstractModel.h"

// The model of the end-game screen; the game's end-game model extends it.
class EndGameModel : public AbstractModel {
public:
    EndGameModel() = default;

    // The main end-game message.
    std::string _mainEndGameMessage;
};
