#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "support/fake_server/FakeGameServer.h"

class TestHttpPeer;

// The game server's crafting commands on a FakeGameServer, registered
// through its Handle: "getActivePlan", "getUserPlanProgress",
// "buildObject", "collectTierJackpot", "collectPlanJackpot" and
// "setFtueCompleted" under "crafting"; the cheats "purgeUserPlan",
// "setTokensBalance", "getVillageAssets", "resetFTUE",
// "almostCompleteCurrentTier" and "setTier" under "crafting/cheat"; and the
// social variant's "getCraftingConfig", "getVillageToAttack",
// "craftingAttack", "buildCraftingObject" and its own "setFtueCompleted"
// straight under the host (no prefix).
//
// Each answers "sts" "S" with its scripted members; until scripted: plan 1,
// the DefaultProgress (a tier of three structures), a build of structure 0
// to level 2, a jackpot of coins, the DefaultConfig (the same tier in the
// social keys, no jackpot), the DefaultVillageToAttack, an attack won, and
// plain successes for the rest.
//
//   FakeCraftingServer crafting(server);
//   crafting.SetAnswer(FakeCraftingServer::PROGRESS, progress);
//   crafting.Refuse(FakeCraftingServer::BUILD, 5);               // "sts" "F", "eNr" 5
//   crafting.SetRawAnswer(FakeCraftingServer::BUILD, {{"sts", "S"}, {"eNr", 5}});
//
// ServePeerPlan plays gondel-peer's plan instead: tier 3 of PeerProgress
// whose builds are kept (levels and balance) until its last level completes
// it, its jackpot paid once, then tier 4 in its own village; in the social
// keys the same tier, whose first configuration grants a jackpot at its
// assignment and whose last build grants its reward and moves on to tier 4,
// and a village to attack on the content host.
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
    static constexpr const char* CONFIG = "getCraftingConfig";
    static constexpr const char* VILLAGE_TO_ATTACK = "getVillageToAttack";
    static constexpr const char* ATTACK = "craftingAttack";
    static constexpr const char* SOCIAL_BUILD = "buildCraftingObject";
    // The social "setFtueCompleted", without a prefix: a key of its own,
    // since the evergreen command has the same name.
    static constexpr const char* SOCIAL_FTUE = "social:setFtueCompleted";
    // The coins of the peer's jackpot at tier 3's assignment.
    static constexpr int64_t PEER_ASSIGN_JACKPOT_COINS = 200;

    struct Request {
        std::string path;  // "/crafting/buildObject"
        std::string body;  // the text as received
    };

    explicit FakeCraftingServer(FakeGameServer& server);
    // Lets held answers go.
    ~FakeCraftingServer();
    FakeCraftingServer(const FakeCraftingServer&) = delete;
    FakeCraftingServer& operator=(const FakeCraftingServer&) = delete;

    // The members of the command's successful answer (without "sts").
    void SetAnswer(const std::string& command, engine::Json members);
    // The command's answer object exactly as given, "sts" and all.
    void SetRawAnswer(const std::string& command, engine::Json answer);
    // The command answers FakeGameServer::Failure(errorNumber) from now on.
    void Refuse(const std::string& command, int errorNumber);

    // The command's requests are recorded and then held, unanswered, until
    // Release (or the server's end).
    void Hold(const std::string& command);
    void Release(const std::string& command);

    // Every crafting request received, oldest first.
    std::vector<Request> Requests() const;
    // The bodies received for command, as text, oldest first.
    std::vector<std::string> BodiesOf(const std::string& command) const;

    // The prefix command is served under ("" for the social ones).
    static std::string PrefixOf(const std::string& command);
    // The command's name on the wire (SOCIAL_FTUE: "setFtueCompleted").
    static std::string CommandOf(const std::string& command);
    static const std::vector<std::string>& Commands();

    // A tier of id 3, "I", in plan state "I", with three structures (levels
    // 1, 0, 2 of 5, 5, 3), two pictures, two village bundles, a name, a
    // reward of coins, a balance of 250 tokens as goods and a tutorial done.
    static engine::Json DefaultProgress();
    // The DefaultProgress as gondel-peer answers it: its village
    // "crafting/village_3.tar.gz" and its two tier pictures are on the
    // peer's content host, and no next village is named.
    static engine::Json PeerProgress();
    // gondel-peer's plan from now on, with its villages from builtCdn (the
    // bundles the build packs) served by http under a folder named after
    // their content, which the progress names: a client keeps a village by
    // its path, so a rebuilt village must come under a new one.
    //   - "getUserPlanProgress": tier 3 as PeerProgress, with the levels and
    //     balance the builds left (the balance at first pays for every level
    //     left), its next village "crafting/village_4.tar.gz"; once its
    //     jackpot is paid, tier 4 (three structures at level 0, no balance)
    //     in that village;
    //   - "buildObject": one level more of "objIdx" for its cost; the last
    //     level of the tier answers "tSe" "C"; a finished or unknown
    //     structure, or a short balance, fails;
    //   - "collectTierJackpot": the completed tier's reward goods ("tGLt"),
    //     once; before the tier completes and after the payment it fails.
    // Other commands keep their answers.
    // With villages3D the two tiers are the 3D villages (structures at
    // different distances, seen through the village's perspective camera).
    void ServePeerPlan(TestHttpPeer& http, const std::filesystem::path& builtCdn,
                       bool villages3D = false);
    // The peer plan for a player new to the village: its progress reports
    // the tutorial not completed ("fCd" false) at craftingLevel ("cUl")
    // until "setFtueCompleted" completes it. Call after ServePeerPlan.
    void SetPeerTutorialPending(int craftingLevel = 1);
    // The peer plan of a player on the first village who affords no
    // structure: its progress reports crafting level 1 ("cUl") and the
    // balance holds tokens. Call after ServePeerPlan.
    void SetPeerBeginner(int64_t tokens = 40);
    // The folder (under /cdn) ServePeerPlan serves builtCdn's villages in:
    // "v" and the start of the SHA-1 of both village bundles.
    static std::string PeerVillageFolder(const std::filesystem::path& builtCdn,
                                         bool villages3D = false);
    // The structure levels and balance of the peer plan now; empty before
    // ServePeerPlan.
    std::vector<int> PeerLevels() const;
    int64_t PeerBalance() const;

    // DefaultProgress's tier as "getCraftingConfig" answers it: balance
    // "cBe" 250, tier 3 "I", its structures, reward and bundles ("ast").
    static engine::Json DefaultConfig();
    // A village of tier 7 ("tSe" "C", which the client ignores) with three
    // structures, its bundle "crafting/attack_village_1.tar.gz" and its
    // owner, whose 64-bit id 5000000001 has an empty "iMe".
    static engine::Json DefaultVillageToAttack();
    // A social structure object (no highest level reached beyond level).
    static engine::Json SocialStructure(int level, int maxLevel, int64_t cost,
                                        const std::string& state);
    // An evergreen structure object.
    static engine::Json Structure(int level, int maxLevel, int64_t cost, const std::string& state);
    // A goods item of coins.
    static engine::Json Coins(int64_t quantity);

private:
    struct PeerStructure {
        int level;
        int maxLevel;
        int64_t cost;
    };
    struct PeerPlan {
        std::string folder;
        std::string village3;
        std::string village4;
        int tier = 3;
        std::vector<PeerStructure> structures;
        int64_t balance = 0;
        bool jackpotPaid = false;
        // Whether a configuration has granted tier 3's assignment jackpot.
        bool assignJackpotGranted = false;
        bool tutorialPending = false;
        int tutorialLevel = 1;
        // The crafting level the progress reports instead of the tier's.
        std::optional<int> craftingLevel;
    };

    engine::Json Answer(const std::string& command) const;
    // Answers of the peer plan (under m_mutex).
    engine::Json PeerProgressAnswer() const;
    engine::Json PeerBuildAnswer(const std::string& body);
    engine::Json PeerConfigAnswer();
    engine::Json PeerSocialBuildAnswer(const std::string& body);
    // The structure at the body's index under key that may take one level
    // more (paid for by now), or null.
    PeerStructure* PeerBuildOne(const std::string& body, const char* key);
    engine::Json PeerJackpotAnswer();
    bool PeerTierDone() const;

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::set<std::string> m_held;
    std::map<std::string, engine::Json> m_answers;
    std::vector<Request> m_requests;
    std::optional<PeerPlan> m_peer;
};
