#pragma once

#include <string>
#include <vector>

#include "goods/views/CometInstantiationOffset.h"

// One screen of a caller's comet sequence: the goods shown together on it
// (by type code), where their comets start, and the pause before the next
// screen.
struct CometScreen {
    CometInstantiationOffset _cometInstantiationOffsets;
    float _delayUntilNextScreenStart = 0;  // seconds
    std::vector<std::string> _goodsCodeToShowInScreen;
};
