#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "support/fake_server/FakeGameServer.h"

// The game server's crafting commands on a FakeGameServer, registered
// through its Handle: "getActivePlan", "getUserPlanProgress",
// "buildObject", "collectTierJackpot", "collectPlanJackpot" and
// "setFtueCompleted" under "crafting"; the cheats "purgeUserPlan",
// "setTokensBalance", "getVillageAssets", "resetFTUE",
// "almostCompleteCurrentTier" and "setTier" under "crafting/cheat".
//
// Each answers "sts" "S" with its scripted members; until scripted: plan 1,
// the DefaultProgress (a tier of three structures), a build of structure 0
// to level 2, a jackpot of coins, and plain successes for the rest.
//
//   FakeCraftingServer crafting(server);
//   crafting.SetAnswer(FakeCraftingServer::PROGRESS, progress);
//   crafting.Refuse(FakeCraftingServer::BUILD, 5);               // "sts" "F", "eNr" 5
//   crafting.SetRawAnswer(FakeCraftingServer::BUILD, {{"sts", "S"}, {"eNr", 5}});
//
// Every request is recorded with its path and its body as sent. Thread-safe
// like the server it is registered on, which it must not outlive.
class FakeCraftingServer {
public:
    static constexpr const char* PREFIX = "crafting";
    static constexpr const char* CHEAT_PREFIX = "crafting/cheat";
    static constexpr const char* PLAN = "getActivePlan";
    static constexpr const char* PROGRESS = "getUserPlanProgress";
    static constexpr const char* BUILD = "buildObject";
    static constexpr const char* TIER_JACKPOT = "collectTierJackpot";
    static constexpr const char* PLAN_JACKPOT = "collectPlanJackpot";
    static constexpr const char* FTUE = "setFtueCompleted";
    static constexpr const char* PURGE = "purgeUserPlan";
    static constexpr const char* SET_BALANCE = "setTokensBalance";
    static constexpr const char* VILLAGE_ASSETS = "getVillageAssets";
    static constexpr const char* RESET_FTUE = "resetFTUE";
    static constexpr const char* ALMOST_COMPLETE = "almostCompleteCurrentTier";
    static constexpr const char* SET_TIER = "setTier";

    struct Request {
        std::string path;  // "/crafting/buildObject"
        std::string body;  // the text as received
    };

    explicit FakeCraftingServer(FakeGameServer& server);
    FakeCraftingServer(const FakeCraftingServer&) = delete;
    FakeCraftingServer& operator=(const FakeCraftingServer&) = delete;

    // The members of the command's successful answer (without "sts").
    void SetAnswer(const std::string& command, engine::Json members);
    // The command's answer object exactly as given, "sts" and all.
    void SetRawAnswer(const std::string& command, engine::Json answer);
    // The command answers FakeGameServer::Failure(errorNumber) from now on.
    void Refuse(const std::string& command, int errorNumber);

    // Every crafting request received, oldest first.
    std::vector<Request> Requests() const;
    // The bodies received for command, as text, oldest first.
    std::vector<std::string> BodiesOf(const std::string& command) const;

    // The prefix command is served under.
    static std::string PrefixOf(const std::string& command);
    static const std::vector<std::string>& Commands();

    // A tier of id 3, "I", in plan state "I", with three structures (levels
    // 1, 0, 2 of 5, 5, 3), two pictures, two village bundles, a name, a
    // reward of coins, a balance of 250 tokens as goods and a tutorial done.
    static engine::Json DefaultProgress();
    // The DefaultProgress as gondel-peer answers it: its village
    // "crafting/village_3.tar.gz" and its two tier pictures are on the
    // peer's content host, and no next village is named.
    static engine::Json PeerProgress();
    // An evergreen structure object.
    static engine::Json Structure(int level, int maxLevel, int64_t cost, const std::string& state);
    // A goods item of coins.
    static engine::Json Coins(int64_t quantity);

private:
    engine::Json Answer(const std::string& command) const;

    mutable std::mutex m_mutex;
    std::map<std::string, engine::Json> m_answers;
    std::vector<Request> m_requests;
};
