#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "missions/comms/IMissionsComm.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/rest/Response.h"

// The missions server over REST: "getChallenges", "getChallengesProgress",
// "claimChallengePrize", "claimChallengesPrizes" and "optinChallenge" on the
// missions host, each signed, without a prefix, with the REST client's
// default retries and time-out; the answers are read with
// QuarloMissionsJsonParser.
//
// Building one sets the process-wide login token of every REST client. Made
// once by the mission controller's set-up and kept as long as it; not
// copyable (calls in flight refer to its client). Main thread only.
class MissionsRestImpl : public IMissionsComm {
public:
    static constexpr const char* GET_MISSIONS_COMMAND = "getChallenges";
    static constexpr const char* GET_PROGRESS_COMMAND = "getChallengesProgress";
    static constexpr const char* CLAIM_CHALLENGE_COMMAND = "claimChallengePrize";
    static constexpr const char* CLAIM_CHALLENGES_COMMAND = "claimChallengesPrizes";
    static constexpr const char* OPT_IN_COMMAND = "optinChallenge";

    // A client on baseUrl; loginToken becomes QuarloRestClient's login token.
    MissionsRestImpl(std::optional<std::string> baseUrl, std::optional<std::string> loginToken);
    MissionsRestImpl(const MissionsRestImpl&) = delete;
    MissionsRestImpl& operator=(const MissionsRestImpl&) = delete;

    // "uId"; "msns" of a successful answer. A reading failure is logged as
    // "Cannot parse mission data: " with its reason and gives nullopt.
    engine::Task<std::optional<QuarloMissionModels>> GetMissions(int64_t userID) override;
    // "mIs"; "chs" of a successful answer, read like the missions.
    engine::Task<std::optional<std::vector<QuarloMissionUpdateModel>>> GetMissionsProgress(
        std::vector<int64_t> missionIds) override;
    // "mId", "oId". On success: received, the goods of "rGs" and the
    // in-app-message object "ims"; a reading failure is logged and leaves
    // both empty. Otherwise received exactly when the answer has an object,
    // and no goods. With the answer's status.
    engine::Task<std::pair<QuarloMissionClaimModel, ResponseStatus>> ClaimChallenge(
        std::string missionID, int32_t challengeOrder) override;
    // "mId". Received when the answer succeeded or has an object. On
    // success one goods list per element of "cPs" that has an "rGs" array;
    // without a "cPs" array no goods and InvalidResponseJson. Otherwise the
    // answer's status.
    engine::Task<std::pair<QuarloMissionMultiClaimModel, ResponseStatus>> ClaimChallenges(
        std::string missionID) override;
    // "mId", "oId"; the answer's status.
    engine::Task<ResponseStatus> OptInChallenge(std::string missionID,
                                                int32_t challengeOrder) override;

    // The request bodies.
    static engine::Json MissionIdsBody(const std::vector<int64_t>& missionIds);

protected:
    // Sends one command the way every missions command goes.
    engine::Task<Response> Send(std::string command, engine::Json body);
    // parse(), or nullopt when it fails, logged as "Cannot parse mission
    // data: " with the reason.
    template <typename Parse>
    static auto ParseLogged(Parse parse) -> decltype(parse()) {
        try {
            return parse();
        } catch (const std::exception& e) {
            LogParseFailure(e);
            return std::nullopt;
        }
    }
    static void LogParseFailure(const std::exception& e);

    QuarloRestClient missionsRestClient;
};
