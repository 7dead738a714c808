#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "support/fake_server/FakeGameServer.h"

// The game server's race commands on a FakeGameServer, registered through
// its Handle under the prefix "race": "getActivePlans" ({"plns": plans}),
// "getUserPlanProgress" and "assignUserToRace" (the progress object) and
// "collectPrize". Each answers with "sts" "S" and its scripted members.
// Until scripted: one plan (DEFAULT_PLAN_ID) and a running race of it with
// three participants, the player first, and three rewarded placements; a
// join answers that same race.
//
// The player has at most one claimable race (SetClaimable), since
// "collectPrize" names none: it answers {"racePrizes": goods} once and the
// race is no longer claimable; without one it is refused (error 1).
//
//   FakeRaceServer race(server);
//   race.SetAnswer(FakeRaceServer::GET_PLANS, {{"plns", json::array()}});
//   race.Refuse(FakeRaceServer::ASSIGN, 3);                 // "sts" "F", "eNr" 3
//   race.Received(FakeRaceServer::GET_PROGRESS);
//
// Thread-safe like the server it is registered on, which it must not
// outlive.
class FakeRaceServer {
public:
    static constexpr const char* PREFIX = "race";
    static constexpr const char* GET_PLANS = "getActivePlans";
    static constexpr const char* GET_PROGRESS = "getUserPlanProgress";
    static constexpr const char* ASSIGN = "assignUserToRace";
    static constexpr const char* COLLECT = "collectPrize";
    static constexpr int DEFAULT_PLAN_ID = 1;
    static constexpr int DEFAULT_RACE_ID = 101;

    // Without runningRace the plan list is empty: no race runs and the
    // lobby shows no race button.
    explicit FakeRaceServer(FakeGameServer& server, bool runningRace = true);
    FakeRaceServer(const FakeRaceServer&) = delete;
    FakeRaceServer& operator=(const FakeRaceServer&) = delete;

    // The members of the command's successful answer (without "sts"),
    // replacing the whole answer.
    void SetAnswer(const std::string& command, engine::Json members);
    // The command's answer object exactly as given (no "sts" added).
    void SetRawAnswer(const std::string& command, engine::Json answer);
    // The command is refused from now on (until SetAnswer) the way the race
    // server refuses: {"sts": "F", "eNr": errorNumber, "eMe": message}.
    void Refuse(const std::string& command, int errorNumber = 1,
                const std::string& message = "refused");
    // The player's one claimable race pays goods (an array of goods items).
    void SetClaimable(engine::Json goods);

    // The race answers name the test bundles of the content host
    // ("race/lobby_button.tar.gz", "race/join_popup.tar.gz",
    // "race/race_popup.tar.gz") and the race is
    // joinable (PendingOrUnassigned) until "assignUserToRace", which assigns
    // the player: the progress answers after it are the running race. The
    // plan takes entries for two days from nowSec (the caller's clock, in
    // UTC seconds) and its race ends a day later.
    void ServeJoinableTestRace(int64_t nowSec);
    // As ServeJoinableTestRace, but the player's race is Completed with the
    // player first at the threshold and its prize claimable; once collected
    // the progress answers are the joinable race again.
    void ServeCompletedTestRace(int64_t nowSec);
    // The default answers; the progress names the race's bundles (the popup with
    // the leaderboard) whatever its status.
    static engine::Json DefaultPlans();
    static engine::Json DefaultProgress();
    // A participant object of the progress answers.
    static engine::Json Participant(const std::string& name, int avatarId,
                                    const std::string& gender, int balance, int position);

    // The bodies the server received for command, oldest first.
    std::vector<FakeGameServer::Body> Received(const std::string& command) const {
        return m_server.Received(command, PREFIX);
    }

    // The four commands.
    static const std::vector<std::string>& Commands();

private:
    engine::Json Answer(const std::string& command);

    FakeGameServer& m_server;
    mutable std::mutex m_mutex;
    std::map<std::string, engine::Json> m_answers;
    std::optional<engine::Json> m_claimable;
    // The progress answer that "assignUserToRace" makes current.
    std::optional<engine::Json> m_assignedProgress;
    // The progress answers once the claimable prize is collected.
    std::optional<engine::Json> m_collectedProgress;
};
