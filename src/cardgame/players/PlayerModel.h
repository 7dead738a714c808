#pragma once

#include "cardgame/mvp/AbstractModel.h"

// The model of the framework's plain seat presenter; it holds nothing.
class PlayerModel : public AbstractModel {};
