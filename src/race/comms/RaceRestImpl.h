#pragma once

#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/rest/Response.h"
#include "race/comms/IRaceComms.h"

class ICommsGameAdapter;

// The race server over REST: "getActivePlans", "getUserPlanProgress",
// "assignUserToRace" and "collectPrize" on the race host under the prefix
// "race", each signed, with the REST client's default login token, retries
// and time-out; the answers are read with RaceJsonParser.
//
// A failed command is logged and reported to the host game's comms adapter
// (OnCommsError with the command and the answer's status) and yields
// nullopt. Made by the race controller and kept as long as it; not copyable
// (calls in flight refer to its client). Main thread only.
class RaceRestImpl : public IRaceComms {
public:
    static constexpr const char* COMMAND_PREFIX = "race";
    static constexpr const char* GET_ACTIVE_PLANS_COMMAND = "getActivePlans";
    static constexpr const char* GET_PLAN_PROGRESS_COMMAND = "getUserPlanProgress";
    static constexpr const char* ASSIGN_USER_COMMAND = "assignUserToRace";
    static constexpr const char* COLLECT_PRIZE_COMMAND = "collectPrize";

    // A client on hostUrl; failures go to commsGameAdapter (not owned; may be
    // null, and must outlive this object otherwise).
    RaceRestImpl(std::optional<std::string> hostUrl, ICommsGameAdapter* commsGameAdapter);
    RaceRestImpl(const RaceRestImpl&) = delete;
    RaceRestImpl& operator=(const RaceRestImpl&) = delete;

    // No body.
    engine::Task<std::optional<RacePlanList>> GetRacePlans() override;
    // {"planId": id}.
    engine::Task<std::optional<RaceProgressModel>> GetPlanProgress(
        const RacePlanModel& planModel, bool shouldKeepPreviousBalance) override;
    // {"planId": id}.
    engine::Task<std::optional<RaceProgressModel>> AssignUserToRace(
        const RacePlanModel& racePlanModel) override;
    // {"collectScreenType": 0}.
    engine::Task<std::optional<QuarloGoodsList>> ClaimRewards() override;

    // Whether the answer succeeded. No answer is logged as "response is
    // null"; a refused one as "Race Server returned error number {0}.
    // Message is: \"{1}\"" with "eNr" (-1 without an answer object) and "eMe"
    // ("Unkonwn error" when absent).
    static bool ValidateResponse(const std::optional<Response>& response);
    // ValidateResponse, and on failure OnCommsError(command, status) when an
    // answer exists.
    bool CheckResponse(const std::string& command, const std::optional<Response>& response);

private:
    engine::Task<Response> SendRequest(std::string command, engine::Json parameters);
    static engine::Json PlanBody(const RacePlanModel& plan);

    QuarloRestClient m_restClient;
    ICommsGameAdapter* m_commsGameAdapter;
};
