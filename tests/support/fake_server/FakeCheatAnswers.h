#pragma once

#include <cstdint>
#include <string>

class TestTcpPeer;

// The game server's answers to the match cheats of development builds, on a
// TestTcpPeer: enough for the client's cheat senders to get their answer, in
// tests and behind gondel-peer. Every answer has status 0; the framework's
// cheats name game GAME_ID, the game's phase-winner cheat the table match's
// game PHASE_WINNER_GAME_ID:
//   "C1{<colour>}"      -> "C1{812,0}"
//   "C2{<cards>}"       -> "C2{812,0,<cards>|G2}"   (the hand after adding them)
//   "C3{<hand>,<seat>}" -> "C3{812,0,<hand>}"
//   "C5{<end type>}"    -> "C5{0}"
//   "C6{<winner>}"      -> "C6{777,0}"
// The answers run on the peer's thread as each request arrives.
class FakeCheatAnswers {
public:
    FakeCheatAnswers() = delete;

    static constexpr int32_t GAME_ID = 812;
    static constexpr int32_t PHASE_WINNER_GAME_ID = 777;
    // The card the get-cards answer's hand ends with.
    static constexpr const char* ADDED_CARD = "G2";

    // Registers the five answers on peer, replacing earlier handlers of
    // their codes.
    static void Install(TestTcpPeer& peer);

    // The answer to one request frame (empty for a code it does not know).
    static std::string AnswerTo(const std::string& frame);
};
