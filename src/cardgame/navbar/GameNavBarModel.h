#pragma once

#include "cardgame/mvp/AbstractModel.h"

// The model of the match's nav bar.
class GameNavBarModel : public AbstractModel {
public:
    bool IsNavBarOpen = false;
};
