#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Json.h"

class FakeGameServer;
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

// The login's daily bonus ("bTe" 12): a seven-day cycle whose day d pays
// d * 100 coins and, on day 7, also 5 gems; claimable again in interval
// seconds.
engine::Json DailyBonus(int32_t nextStep, bool entitled, int32_t interval);
// The login's hourly bonus ("bTe" 1) of coins.
engine::Json HourlyBonus(bool entitled, int32_t interval, int64_t coins);

// From now on the server answers the claims of the login's daily and hourly
// bonuses as the game server does: the day's (or the hour's) goods, the
// coins added to the player's balance ("cBe" of "plr"), and the login's
// bonus moved on (not entitled, the next day, the next interval: a day for
// the daily bonus, hourlyInterval seconds for the hourly one), so that the
// next login reads it. A claim of a bonus the login does not hold or holds
// as not entitled is refused. Other claims keep their default answer.
void AnswerTimedClaims(FakeGameServer& server, int32_t hourlyInterval = 3600);

// From now on "claimDynamicBonus" awards what the in-app-message document's
// zone of the claim's "mDa" offers at its action of the claimed value ("aVe"
// "vae"), as the game server does: a spin ("gSLt" with "eRIx", read before
// the index is enciphered) the slice its prize index names, any other the
// action's goods ("gLt"); the coins go into the login's balance. A claim
// naming no such zone and action keeps the default answer (nothing).
void AnswerDynamicClaimsFrom(FakeGameServer& server, engine::Json imsDocument);

}  // namespace FakeBonusClaims
