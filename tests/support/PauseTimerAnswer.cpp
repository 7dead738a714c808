/*
 * Registers one fixed reply each for "GD" and "GE" on a test peer.
 */
#include "support/PauseTimerAnswer.h"

#include <string>
#include <vector>

void AnswerPauseTimer(TestTcpPeer& peer, int32_t status, int32_t gameId) {
    for (const char* code : {"GD", "GE"}) {
        const std::string answer =
            std::string(code) + "{" + std::to_string(status) + "," + std::to_string(gameId) + "}";
        // Captured by copy, as answer is local to this loop pass.
        peer.OnCode(code, [answer](const std::string& /*frame*/) -> std::vector<std::string> {
            return {answer};
        });
    }
}
