#pragma once

#include "support/TestTcpPeer.h"

// The game server's answer to the find-game request "L1" [user id, login
// token, table id, booster ids], as a TestTcpPeer gives it: a game found
// ("L1{0,{0,0,0}}"), the player already in game 777 of table 3
// ("L1{5,{0,777,3}}"), or no answer at all. A later call replaces the
// earlier answer.
enum class FindGameAnswer { GameFound, AlreadyInGame, None };

void AnswerFindGame(TestTcpPeer& peer, FindGameAnswer answer);
