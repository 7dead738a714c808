#pragma once

// How a caller spaces the comets of one type code: the pause after a comet
// of this code before the next good's comet starts.
struct CometGood {
    float _delayUntilNextGoodCometStart = 0;  // seconds
};
