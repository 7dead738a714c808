#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "crafting/comms/CraftingBuildResponseModel.h"
#include "crafting/comms/CraftingGetVillageAssetsModel.h"
#include "crafting/comms/CraftingJackpotResponseModel.h"
#include "crafting/comms/ICraftingComms.h"
#include "crafting/model/CraftingStructureModel.h"
#include "crafting/model/JackpotState.h"
#include "engine/data/Json.h"
#include "engine/events/ExceptionText.h"
#include "engine/tasks/Task.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/rest/Response.h"

class ICommsGameAdapter;

// The crafting server over REST, the base of both variants' comms. Every
// command goes through SendRequest: a JSON body, sent signed on this
// object's own client (two retries after an unanswered attempt), accepted
// when the status is Success and the answer's "eNr" is 0 (none counts as
// 0), read by the command's parser. Anything else, a parser's refusal
// included, is one Error line "Error sending request <prefix>/<command>:
// <text>" (the text from the command's error handler), a report to the
// comms adapter with the response's status, and a null (false) result.
//
// Made by its controller with the crafting host and the controller's comms
// adapter (not owned; null reports nothing), and kept as long as the
// controller. Keeps nothing between commands. Not copyable: calls in flight
// refer to its client. Main thread only.
class CraftingRestComms : public ICraftingComms {
public:
    static constexpr const char* EVERGREEN_PREFIX = "crafting";
    static constexpr const char* CHEAT_PREFIX = "crafting/cheat";
    static constexpr int32_t DEFAULT_RETRY_AMOUNT = 2;
    static constexpr const char* UNKNOWN_ERROR = "Unknown error";

    // The body of a command as (key, value) pairs, set in order.
    using CommandArgs = std::vector<std::pair<std::string, engine::Json>>;
    template <typename T>
    using ResponseParser = std::function<T(const Response&)>;
    // The error text of a failed command (given the response as it came).
    using ErrorHandler = std::function<std::string(const Response&)>;

    CraftingRestComms(std::optional<std::string> restUrl, ICommsGameAdapter* commsAdapter);
    CraftingRestComms(const CraftingRestComms&) = delete;
    CraftingRestComms& operator=(const CraftingRestComms&) = delete;

#if GONDEL_DEV_TOOLS
    // "purgeUserPlan", "setTokensBalance" ("quy"), "getVillageAssets"
    // ("vNum") and "resetFTUE" under "crafting/cheat", without an error
    // handler.
    engine::Task<bool> CheatPurgePlan() override;
    engine::Task<bool> CheatSetTokenBalance(int64_t tokenBalance) override;
    engine::Task<std::shared_ptr<CraftingGetVillageAssetsModel>> CheatGetVillageAssets(
        int32_t villageNum) override;
    engine::Task<bool> CheatResetFtue() override;
#endif

    // One structure object of the variant's replies; throws
    // CraftingReadError when it does not read.
    virtual CraftingStructureModel ParseStructureModel(const engine::Json& structure) = 0;
    // The variant's build reply; throws CraftingReadError when it does not
    // read.
    virtual std::shared_ptr<CraftingBuildResponseModel> ParseBuildResponse(
        const Response& response, int32_t structureIndex) = 0;
    // The text of a failed plan request by its "eNr"; sets the model's plan
    // state first: NoPlan, or NoMoreContent for 1 ("No active plan").
    virtual std::string PlanErrorHandler(const Response& response);

    // Sends command with the body built from commandArgs (an empty list:
    // "{}") and completes with the parser's result, or with T{} (null,
    // false) after the failure path.
    template <typename T>
    engine::Task<T> SendRequest(std::string commandKey, ResponseParser<T> parser,
                                ErrorHandler errorHandler, std::optional<std::string> commandPrefix,
                                CommandArgs commandArgs);
    // The same with the body given whole (JSON null: "{}").
    template <typename T>
    engine::Task<T> SendRequest(std::string commandKey, ResponseParser<T> parser,
                                ErrorHandler errorHandler, std::optional<std::string> commandPrefix,
                                engine::Json requestData);

    // Error texts by "eNr" ("Unknown error" without an answer object).
    static std::string BuildErrorHandler(const Response& response);
    static std::string CollectErrorHandler(const Response& response);
    static std::string FtueErrorHandler(const Response& response);

    // A jackpot reply: the "jat" object, or without it the answer itself,
    // with its goods "gLt", plan state "pSe" and jackpot state "ste".
    static std::shared_ptr<CraftingJackpotResponseModel> ParseCollectJackpotResponse(
        const Response& response);
    // "A", "EA", "EC" exactly; anything else none.
    static std::optional<JackpotState> ParseJackpotState(const std::optional<std::string>& text);
    // The coins of the goods array "cGs", when there is one; throws when it
    // holds no coins.
    static std::optional<int64_t> ParseBalanceAfterCharge(const Response& response);
    // "tBAs" (first), "tIAs", "vNum", "vName".
    static std::shared_ptr<CraftingGetVillageAssetsModel> ParseGetVillageAssetsResponse(
        const Response& response);
    // The success flag of the commands that answer nothing else.
    static bool ParseSuccess(const Response& response) {
        return response.Success();
    }

protected:
    // The build command's name: "buildObject" unless a variant says other.
    std::string _requestBuild = "buildObject";

private:
    engine::Task<Response> Send(const std::string& commandKey, engine::Json body,
                                const std::optional<std::string>& commandPrefix);
    static bool IsAccepted(const Response& response);
    static std::string PathOf(const std::string& commandKey,
                              const std::optional<std::string>& commandPrefix);
    void ReportFailure(const std::string& commandKey,
                       const std::optional<std::string>& commandPrefix,
                       const ErrorHandler& errorHandler, const Response& response);

    QuarloRestClient restClient;
    ICommsGameAdapter* m_commsAdapter;
};

template <typename T>
engine::Task<T> CraftingRestComms::SendRequest(std::string commandKey, ResponseParser<T> parser,
                                               ErrorHandler errorHandler,
                                               std::optional<std::string> commandPrefix,
                                               CommandArgs commandArgs) {
    engine::Json body = engine::Json::object();
    for (auto& [key, value] : commandArgs)
        body[key] = std::move(value);
    return SendRequest<T>(std::move(commandKey), std::move(parser), std::move(errorHandler),
                          std::move(commandPrefix), std::move(body));
}

template <typename T>
engine::Task<T> CraftingRestComms::SendRequest(std::string commandKey, ResponseParser<T> parser,
                                               ErrorHandler errorHandler,
                                               std::optional<std::string> commandPrefix,
                                               engine::Json requestData) {
    if (requestData.is_null())
        requestData = engine::Json::object();
    const Response response = co_await Send(commandKey, std::move(requestData), commandPrefix);
    if (IsAccepted(response)) {
        try {
            co_return parser(response);
        } catch (...) {
            QuarloLogger::Error("Hit exception when parsing response for " +
                                PathOf(commandKey, commandPrefix) + ": " +
                                engine::DescribeCurrentException());
        }
    }
    ReportFailure(commandKey, commandPrefix, errorHandler, response);
    co_return T{};
}
