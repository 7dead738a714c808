#pragma once

#include <chrono>

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "support/fake_server/FakeGameServer.h"

// The game server's battle-pass commands on a FakeGameServer, registered
// through its Handle under the prefix "battlepass": "getActivePlan",
// "getUserPlanProgress", "collectStagePrizes" and
// "collectMultiStagesPrizes", and "resetEndPlans" under "battlepass/cheat".
// Each answers with "sts" "S" and its scripted members; until scripted: the
// DefaultPlan (active for a year from the server's start), the
// DefaultProgress (two tiers of ten stages, the first stage of the free tier
// ready to collect), claims that answer that progress with its first stage
// collected, and a plain success for the reset. gondel-peer serves these
// defaults.
//
//   FakeBattlePassServer pass(server);
//   pass.SetAnswer(FakeBattlePassServer::GET_PROGRESS, progress);
//   pass.Refuse(FakeBattlePassServer::CLAIM, 4);            // "sts" "F", "eNr" 4
//   server.DelayAnswers("collectStagePrizes", 3000, "battlepass");   // too slow
//
// The plan's premium product is sold by the server's purchase commands
// (PassPackage, granting the pass activation "BT"); once it is granted the
// progress answer holds the premium tier as eligible, as the game server's
// does after a pass purchase.
//
// Requests are recorded by the server (Received(command)). Thread-safe like
// the server it is registered on, which it must not outlive.
class FakeBattlePassServer {
public:
    static constexpr const char* PREFIX = "battlepass";
    static constexpr const char* CHEAT_PREFIX = "battlepass/cheat";
    static constexpr const char* GET_PLAN = "getActivePlan";
    static constexpr const char* GET_PROGRESS = "getUserPlanProgress";
    static constexpr const char* CLAIM = "collectStagePrizes";
    static constexpr const char* CLAIM_ALL = "collectMultiStagesPrizes";
    static constexpr const char* RESET = "resetEndPlans";
    // The premium product of DefaultPlan: package and store ids.
    static constexpr const char* PASS_PACKAGE_ID = "bp_premium";
    static constexpr const char* PASS_STORE_ID = "4.99_battlepass_premium";

    explicit FakeBattlePassServer(FakeGameServer& server);
    // Takes the pass product off the purchase commands.
    ~FakeBattlePassServer();
    FakeBattlePassServer(const FakeBattlePassServer&) = delete;
    FakeBattlePassServer& operator=(const FakeBattlePassServer&) = delete;

    // The members of the command's successful answer (without "sts"),
    // replacing the whole answer.
    void SetAnswer(const std::string& command, engine::Json members);
    // The command's answer object as it stands, "sts" and all (for an error
    // answer that carries more than "eNr").
    void SetRawAnswer(const std::string& command, engine::Json answer);
    // The members of the command's next successful answer only; the answers
    // after it are the standing one again. Several wait in order.
    void SetNextAnswer(const std::string& command, engine::Json members);
    // The command answers FakeGameServer::Failure(errorNumber) from now on
    // (until SetAnswer).
    void Refuse(const std::string& command, int errorNumber = 1);
    // Refuses only the claims of that tier's stage ("tOId", "sOId"), whatever
    // the claim answer is otherwise.
    void RefuseClaim(int tier, int stage, int errorNumber = 1);
    // Answers the claims of that tier's stage only after `delay` of real
    // time (none: at once), so that another claim's answer comes first.
    void DelayClaim(int tier, int stage, std::chrono::milliseconds delay);

    // The bodies the server received for command under its prefix, oldest
    // first.
    std::vector<FakeGameServer::Body> Received(const std::string& command) const;

    static std::string PrefixOf(const std::string& command);
    // The five commands.
    static const std::vector<std::string>& Commands();

    // The skin bundles DefaultPlan names in "bAs", on the content host
    // (tests/fixtures/peer/cdn/ holds them, served as "/cdn").
    static constexpr const char* LOBBY_PANEL_SKIN = "battlepass/lobby_panel_skin.tar.gz";
    static constexpr const char* POPUP_SKIN = "battlepass/popup_skin.tar.gz";

    // A plan of id 1 from startDate to endDate (Unix seconds) with the
    // premium tier's product, whose "ePId" holds three "_"-separated parts,
    // the price first, and the two skin bundles above.
    static engine::Json DefaultPlan(int64_t startDate, int64_t endDate);
    // Two tiers ("Free", eligible; "Premium", not) of ten stages of 100
    // points each, a coins prize per stage; the first stage of the free tier
    // is "C" unless firstCollected ("A"), the rest "L".
    static engine::Json DefaultProgress(bool firstCollected = false);
    // A stage object.
    static engine::Json Stage(int id, const std::string& status, int64_t coins = 100,
                              int threshold = 100);
    // A tier object.
    static engine::Json Tier(int order, bool eligible, engine::Json stages);
    // A goods item of coins.
    static engine::Json Coins(int64_t quantity);
    // The premium product as the purchase commands sell it: one pass
    // activation good "BT".
    static engine::Json PassPackage();
    // The progress answer as it stands with its premium tier held.
    void MarkPremiumHeld();
    // The plan answer as it stands running from startDate to endDate (Unix
    // seconds): the client judges the plan by its own clock, so a test sets
    // the dates on the client's (manual) clock, one that has ended included.
    void SetPlanDates(int64_t startDate, int64_t endDate);
    // The pass progress after points more, as the progress answer gives it.
    struct Points {
        int64_t total = 0;
        int32_t stagesCompleted = 0;
        int32_t threshold = 0;
        int32_t stagePoints = 0;
        int32_t unclaimedStages = 0;
    };
    // Adds points to the progress and claim answers as they stand, as a
    // server counts a match's crowns: the points in all, the stage reached
    // (each stage takes its threshold), the stages reached become
    // collectable. The progress as the progress answer now gives it.
    Points AddPoints(int64_t points);

private:
    engine::Json Answer(const std::string& command) const;
    bool IsRefusedClaim(const std::string& command, const engine::Json& body) const;

    FakeGameServer& m_server;
    mutable std::mutex m_mutex;
    std::map<std::string, engine::Json> m_answers;
    std::map<std::pair<std::string, std::string>, int> m_refusedClaims;
    std::map<std::pair<std::string, std::string>, std::chrono::milliseconds> m_claimDelays;
    // One-shot answers, consumed by the requests they answer.
    mutable std::map<std::string, std::deque<engine::Json>> m_nextAnswers;
};
