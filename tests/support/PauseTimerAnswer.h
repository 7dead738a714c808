#pragma once

#include <cstdint>

#include "support/TestTcpPeer.h"

// The game server's answers to the client's turn-timer requests, "GD" (pause)
// and "GE" (resume) [advertisement type]: the same code with `status` and
// the game id ("GD{0,777}" confirms; another status refuses).
void AnswerPauseTimer(TestTcpPeer& peer, int32_t status = 0, int32_t gameId = 777);
