/*
 * Turns each race command into a request and its answer into a model. A command method awaits
 * SendRequest, passes the answer through CheckResponse and, once that accepts it, hands the JSON
 * to RaceJsonParser. A refused command has therefore been logged and offered to the adapter before
 * its caller sees nullopt. The command methods are coroutines that use members after their wait,
 * so this object has to outlive a call in flight.
 */
#include "race/comms/RaceRestImpl.h"

#include <utility>

#include "platform/common/LenientJson.h"
#include "platform/contract/ICommsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "race/comms/RaceJsonParser.h"

RaceRestImpl::RaceRestImpl(std::optional<std::string> hostUrl, ICommsGameAdapter* commsGameAdapter)
    : m_restClient(std::move(hostUrl)), m_commsGameAdapter(commsGameAdapter) {}

// Not a coroutine itself: it moves its arguments on and returns the client's own task, so no
// second coroutine frame stands between a command and the client.
engine::Task<Response> RaceRestImpl::SendRequest(std::string command, engine::Json parameters) {
    return m_restClient.SendRequest(std::move(command), std::move(parameters), {}, true,
                                    std::string(COMMAND_PREFIX));
}

engine::Json RaceRestImpl::PlanBody(const RacePlanModel& plan) {
    engine::Json body = engine::Json::object();
    body["planId"] = plan.PlanId();
    return body;
}

bool RaceRestImpl::ValidateResponse(const std::optional<Response>& response) {
    if (!response) {
        QuarloLogger::Error("response is null");
        return false;
    }
    if (response->Success())
        return true;
    const engine::Json* node = response->JsonNode();
    // Without a JSON node the lookup is skipped and -1 is logged; {"eNr": 7} gives 7.
    const int32_t errorNumber = node == nullptr ? -1 : LenientJson::Int32(node, "eNr", -1);
    const std::string message = LenientJson::Text(node, "eMe").value_or("Unkonwn error");
    QuarloLogger::ErrorFormat("Race Server returned error number {0}. Message is: \"{1}\"",
                              errorNumber, message);
    return false;
}

bool RaceRestImpl::CheckResponse(const std::string& command,
                                 const std::optional<Response>& response) {
    if (ValidateResponse(response))
        return true;
    // OnCommsError takes the answer's status, so a missing answer can be logged but not reported.
    if (response && m_commsGameAdapter != nullptr)
        m_commsGameAdapter->OnCommsError(command, response->ResponseStatus());
    return false;
}

engine::Task<std::optional<RacePlanList>> RaceRestImpl::GetRacePlans() {
    // nullptr becomes a JSON null, not an empty object; this is how a command without a body is
    // sent.
    const Response response = co_await SendRequest(GET_ACTIVE_PLANS_COMMAND, nullptr);
    if (!CheckResponse(GET_ACTIVE_PLANS_COMMAND, response))
        co_return std::nullopt;
    co_return RaceJsonParser::ParseRacePlanModel(response.JsonNode());
}

engine::Task<std::optional<RaceProgressModel>> RaceRestImpl::GetPlanProgress(
    const RacePlanModel& planModel, bool) {
    // The coroutine keeps planModel as a reference, so the plan must stay alive until PlanBody has
    // read its id. The unnamed flag has no effect on the request.
    const Response response = co_await SendRequest(GET_PLAN_PROGRESS_COMMAND, PlanBody(planModel));
    if (!CheckResponse(GET_PLAN_PROGRESS_COMMAND, response))
        co_return std::nullopt;
    co_return RaceJsonParser::ParseRaceProgress(response.JsonNode());
}

engine::Task<std::optional<RaceProgressModel>> RaceRestImpl::AssignUserToRace(
    const RacePlanModel& racePlanModel) {
    const Response response = co_await SendRequest(ASSIGN_USER_COMMAND, PlanBody(racePlanModel));
    if (!CheckResponse(ASSIGN_USER_COMMAND, response))
        co_return std::nullopt;
    co_return RaceJsonParser::ParseRaceProgress(response.JsonNode());
}

engine::Task<std::optional<QuarloGoodsList>> RaceRestImpl::ClaimRewards() {
    engine::Json body = engine::Json::object();
    body["collectScreenType"] = 0;
    const Response response = co_await SendRequest(COLLECT_PRIZE_COMMAND, std::move(body));
    if (!CheckResponse(COLLECT_PRIZE_COMMAND, response))
        co_return std::nullopt;
    co_return RaceJsonParser::ParseCollectedPrize(response.JsonNode());
}
