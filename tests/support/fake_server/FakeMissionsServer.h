#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "support/fake_server/FakeGameServer.h"

// The game server's missions commands on a FakeGameServer, registered through
// its Handle without a prefix: "getChallenges" ({"msns": missions}),
// "getChallengesProgress" ({"chs": records}), "getMissionStates" ({"mis":
// states}), "claimChallengePrize", "claimChallengesPrizes" and
// "optinChallenge". Each answers with "sts" "S" and its scripted members;
// until scripted: no missions, no records, no states, a claim of no goods
// ({"rGs": []}), a claim-all of no prizes ({"cPs": []}) and a plain success.
//
//   FakeMissionsServer missions(server);
//   missions.SetMissions(json::array({mission}));
//   missions.Refuse("claimChallengePrize", 3);           // "sts" "F", "eNr" 3
//   server.DelayAnswers("claimChallengePrize", 3000);    // too slow
//
// The login's "msns" section is the FakeGameServer's ("[]" by default);
// SetLoginMissions replaces it. Requests are recorded by the server
// (Received(command)). Thread-safe like the server it is registered on,
// which it must not outlive.
class FakeMissionsServer {
public:
    static constexpr const char* GET_MISSIONS = "getChallenges";
    static constexpr const char* GET_PROGRESS = "getChallengesProgress";
    static constexpr const char* GET_STATES = "getMissionStates";
    static constexpr const char* CLAIM = "claimChallengePrize";
    static constexpr const char* CLAIM_ALL = "claimChallengesPrizes";
    static constexpr const char* OPT_IN = "optinChallenge";

    explicit FakeMissionsServer(FakeGameServer& server);
    FakeMissionsServer(const FakeMissionsServer&) = delete;
    FakeMissionsServer& operator=(const FakeMissionsServer&) = delete;

    // The members of each command's successful answer (without "sts"),
    // replacing the whole answer: SetAnswer(CLAIM, {{"ims", ...}}) answers
    // without "rGs".
    void SetAnswer(const std::string& command, engine::Json members);
    // Shortcuts for the usual answers.
    void SetMissions(engine::Json missions) { SetAnswer(GET_MISSIONS, {{"msns", missions}}); }
    void SetProgress(engine::Json records) { SetAnswer(GET_PROGRESS, {{"chs", records}}); }
    void SetMissionStates(engine::Json states) { SetAnswer(GET_STATES, {{"mis", states}}); }
    // A claim answer that pays goods (and carries ims when given).
    void SetClaim(engine::Json goods, std::optional<engine::Json> ims = std::nullopt);
    // A claim-all answer with these elements of "cPs".
    void SetClaimAll(engine::Json prizes) { SetAnswer(CLAIM_ALL, {{"cPs", prizes}}); }

    // The command answers FakeGameServer::Failure(errorNumber) from now on
    // (until SetAnswer).
    void Refuse(const std::string& command, int errorNumber = 1);

    // The login answer's "msns" section.
    void SetLoginMissions(engine::Json missions);

    // The bodies the server received for command, oldest first.
    std::vector<FakeGameServer::Body> Received(const std::string& command) const {
        return m_server.Received(command);
    }

    // The six commands.
    static const std::vector<std::string>& Commands();

    // A daily mission of three challenges, a weekly one of four, the genie
    // (type 11) of ten challenges, its third in play and its last the
    // jackpot, with a pay table of three events, and the lava mission
    // (LavaMission); all active, ending
    // endsInSeconds after the answer and naming no token bundle: what
    // gondel-peer's login and "getChallenges" answer.
    static engine::Json SampleMissions(int64_t endsInSeconds);
    // The lava mission (type 15) of SampleMissions: two rounds, of three and
    // of five steps, both locked until the player opts in, 10 winners
    // sharing a grand prize of 250,000.
    static engine::Json LavaMission(int64_t endsInSeconds);
    // SampleMissions with a fourth daily challenge (watch 2 videos) already
    // completed and waiting for its claim, and an ad-hoc mission (type 5,
    // the daily's first two challenges, the first of 4 steps and in play):
    // what gondel-peer answers, so that its basic mission template has a
    // challenge to claim and the Lobby's challenge panel a mission.
    static engine::Json PeerMissions(int64_t endsInSeconds);

private:
    engine::Json Answer(const std::string& command) const;

    FakeGameServer& m_server;
    mutable std::mutex m_mutex;
    std::map<std::string, engine::Json> m_answers;
};
