/*
 * Registers a handler for "G7" that ignores the frame's text and returns one reply.
 */
#include "support/QuitGameAnswer.h"

#include <string>
#include <vector>

void AnswerQuitGame(TestTcpPeer& peer) {
    peer.OnCode("G7",
                [](const std::string& /*frame*/) -> std::vector<std::string> { return {"G7{0}"}; });
}
