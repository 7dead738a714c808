/*
 * Answers match cheats from the request text alone: ParamsOf cuts a frame into parameters,
 * AnswerTo chooses the reply by the frame's first two characters, and Install registers AnswerTo
 * on a peer for the known codes. Nothing is remembered between requests, so equal frames get equal
 * answers.
 */
#include "support/fake_server/FakeCheatAnswers.h"

#include <vector>

#include "support/TestTcpPeer.h"

namespace {

// The parameters between the outer braces, split at top-level commas; the
// cheats' requests carry plain texts only.
std::vector<std::string> ParamsOf(const std::string& frame) {
    std::vector<std::string> params;
    const std::size_t open = frame.find('{');
    const std::size_t close = frame.rfind('}');
    // A frame without a pair of braces has no parameters, while "C5{}" has one empty parameter.
    if (open == std::string::npos || close == std::string::npos || close <= open)
        return params;
    std::string current;
    for (std::size_t i = open + 1; i < close; ++i) {
        if (frame[i] == ',') {
            params.push_back(current);
            current.clear();
        } else {
            current += frame[i];
        }
    }
    params.push_back(current);
    return params;
}

}  // namespace

std::string FakeCheatAnswers::AnswerTo(const std::string& frame) {
    const std::string code = frame.substr(0, 2);
    const std::vector<std::string> params = ParamsOf(frame);
    // Only C2 and C3 echo this: "C3{R1|B2,1}" is answered "C3{812,0,R1|B2}", without the seat.
    const std::string first = params.empty() ? std::string() : params[0];
    const std::string game = std::to_string(GAME_ID);
    if (code == "C1")
        return "C1{" + game + ",0}";
    if (code == "C2")
        return "C2{" + game + ",0," + first + "|" + ADDED_CARD + "}";
    if (code == "C3")
        return "C3{" + game + ",0," + first + "}";
    if (code == "C5")
        return "C5{0}";
    if (code == "C6")
        return "C6{" + std::to_string(PHASE_WINNER_GAME_ID) + ",0}";
    return std::string();
}

void FakeCheatAnswers::Install(TestTcpPeer& peer) {
    for (const char* code : {"C1", "C2", "C3", "C5", "C6"})
        peer.OnCode(code, [](const std::string& frame) {
            return std::vector<std::string>{AnswerTo(frame)};
        });
}
