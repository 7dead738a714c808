#pragma once

#include "cardgame/navbar/TargetBuyInNavBarComponent.h"

// The game's nav-bar table entry. The game's root is the framework's root
// (its table controller derives the framework's), so the base's table, the
// root's selected one, is already the game's: nothing is added.
class VoskTargetBuyInNavBarComponent : public TargetBuyInNavBarComponent {};
