/*
 * Scripts a test peer's reply to "L1" frames; the choice is captured by value because the handler
 * runs after this call returns, and None yields no frames.
 */
#include "support/FindGameAnswers.h"

#include <string>
#include <vector>

void AnswerFindGame(TestTcpPeer& peer, FindGameAnswer answer) {
    peer.OnCode("L1", [answer](const std::string& /*frame*/) -> std::vector<std::string> {
        switch (answer) {
            case FindGameAnswer::GameFound:
                return {"L1{0,{0,0,0}}"};
            case FindGameAnswer::AlreadyInGame:
                return {"L1{5,{0,777,3}}"};
            case FindGameAnswer::None:
                break;
        }
        return {};
    });
}
