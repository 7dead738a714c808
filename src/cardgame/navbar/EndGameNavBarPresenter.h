#pragma once

#include "cardgame/navbar/NavBarPresenter.h"

// The nav bar of the end-game screen: the match's bar as it is.
class EndGameNavBarPresenter : public NavBarPresenter {};
