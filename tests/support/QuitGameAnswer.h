#pragma once

#include "support/TestTcpPeer.h"

// The game server's answer to the client's quit request "G7" (no
// parameters): status 0 ("G7{0}"), which leaves the leaving to the client.
void AnswerQuitGame(TestTcpPeer& peer);
