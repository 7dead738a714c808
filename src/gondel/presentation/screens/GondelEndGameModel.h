#pragma once

#include "cardgame/endgame/EndGameModel.h"

// The Gondel end-game screen's model; the presenter makes it and nothing
// reads more than the framework's fields.
class GondelEndGameModel : public EndGameModel {};
