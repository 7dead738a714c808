#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"

class TestHttpPeer;

// The bonus claims' answers ("claimBonusPrize", "claimDynamicBonus") as the
// game server gives them, for FakeGameServer::AnswerWith, and a claim that
// loses its connection.
namespace FakeBonusClaims {

// A successful claim: "rGs" the goods items, "cBe" the new coin balance,
// then each member of extra ("nSIl", "nSp", "gIx", "fFr", "ims").
engine::Json Award(std::vector<engine::Json> goods, int64_t coins,
                   engine::Json extra = engine::Json::object());
// Closes the connection of every request of command without an answer.
void Drop(TestHttpPeer& peer, const std::string& command);

}  // namespace FakeBonusClaims
