#pragma once

#include "cardgame/mvp/AbstractModel.h"

// The end-game video presenter's own model; it carries nothing.
class GondelEndgameRVModel : public AbstractModel {};
