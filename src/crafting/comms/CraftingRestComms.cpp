/*
 * Supplies the steps around a crafting command: sending it, deciding whether the answer counts as
 * a success, and reporting when it does not. SendRequest awaits Send, asks IsAccepted, then runs
 * the command's parser; a rejected answer or a parser that throws ends in ReportFailure, which
 * calls the command's error handler. The parsers and most handlers are static and depend only on
 * the response, but PlanErrorHandler also writes the shared QuarloCraftingModel.
 */
#include "crafting/comms/CraftingRestComms.h"

#include "crafting/comms/CraftingJsonReader.h"
#include "crafting/model/CraftingPlanState.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "goods/kinds/GoodCoins.h"
#include "platform/common/LenientJson.h"
#include "platform/contract/ICommsGameAdapter.h"

namespace {

// The answer's "eNr": 0 when missing; none when it is there but no integer
// (which no success may carry).
std::optional<int32_t> ErrorNumber(const Response& response) {
    const engine::Json* errorNumber = LenientJson::Member(response.JsonNode(), "eNr");
    if (errorNumber == nullptr)
        return 0;
    return LenientJson::Int32(errorNumber);
}

// The text of the error handlers' table for the answer's "eNr": the shared
// codes 1 and 2, then the handler's own from 3 on.
std::string ErrorText(const Response& response, std::initializer_list<const char*> fromThree) {
    if (response.JsonNode() == nullptr)
        return CraftingRestComms::UNKNOWN_ERROR;
    // An unreadable number is folded into 0, which has no text of its own and ends as "Unknown
    // error". That is also the text when the parser threw on an answer whose number was 0.
    const int32_t code = ErrorNumber(response).value_or(0);
    if (code == 1)
        return "No active plan";
    if (code == 2)
        return "Internal server error";
    // The list is indexed from code 3. With the four build texts, code 5 picks index 2,
    // "Insufficient token balance", while code 7 gives index 4, past the end, and falls through.
    if (code >= 3 && code - 3 < static_cast<int32_t>(fromThree.size()))
        return *(fromThree.begin() + (code - 3));
    return CraftingRestComms::UNKNOWN_ERROR;
}

}  // namespace

CraftingRestComms::CraftingRestComms(std::optional<std::string> restUrl,
                                     ICommsGameAdapter* commsAdapter)
    : restClient(std::move(restUrl)), m_commsAdapter(commsAdapter) {
    restClient.SetDefaultRetryAmount(DEFAULT_RETRY_AMOUNT);
}

// The key and prefix are passed on by reference. In SendRequest they refer to its own by-value
// parameters, which stay alive in the coroutine while it awaits this task.
engine::Task<Response> CraftingRestComms::Send(const std::string& commandKey, engine::Json body,
                                               const std::optional<std::string>& commandPrefix) {
    return restClient.SendRequest(commandKey, std::move(body), {}, true, commandPrefix);
}

bool CraftingRestComms::IsAccepted(const Response& response) {
    // The node is checked separately because ErrorNumber gives 0 for a missing member. An empty
    // optional never equals 0, so an "eNr" that is there but unreadable is rejected.
    return response.Success() && response.JsonNode() != nullptr && ErrorNumber(response) == 0;
}

// Used for log lines only. Without a prefix the result starts with the slash, as in "/resetFTUE".
std::string CraftingRestComms::PathOf(const std::string& commandKey,
                                      const std::optional<std::string>& commandPrefix) {
    return commandPrefix.value_or("") + "/" + commandKey;
}

void CraftingRestComms::ReportFailure(const std::string& commandKey,
                                      const std::optional<std::string>& commandPrefix,
                                      const ErrorHandler& errorHandler, const Response& response) {
    const std::string path = PathOf(commandKey, commandPrefix);
    // A handler given as nullptr becomes an empty std::function, which tests false and gets the
    // general text. A handler may change state as well as return text, so it has to be called even
    // if the text were not needed.
    const std::string text =
        errorHandler ? errorHandler(response) : "Error sending request " + path + ".";
    QuarloLogger::Error("Error sending request " + path + ": " + text);
    if (m_commsAdapter != nullptr)
        m_commsAdapter->OnCommsError(commandKey, response.ResponseStatus());
}

std::string CraftingRestComms::PlanErrorHandler(const Response& response) {
    QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    // NoPlan is set before the answer is looked at, so a failure without any answer object also
    // leaves it. Only error number 1 then replaces it with NoMoreContent.
    model.PlanState = CraftingPlanState::NoPlan;
    if (response.JsonNode() != nullptr && ErrorNumber(response) == 1)
        model.PlanState = CraftingPlanState::NoMoreContent;
    return ErrorText(response, {});
}

std::string CraftingRestComms::BuildErrorHandler(const Response& response) {
    // The position in the list is the code: these are 3 to 6. The same text can have another code
    // elsewhere; "Infra S2S failure" is 6 here but 4 when collecting, so inserting an entry shifts
    // those after it.
    return ErrorText(response, {"Unknown structure index", "Structure already at max level",
                                "Insufficient token balance", "Infra S2S failure"});
}

std::string CraftingRestComms::CollectErrorHandler(const Response& response) {
    return ErrorText(response, {"Invalid state for jackpot collection", "Infra S2S failure"});
}

std::string CraftingRestComms::FtueErrorHandler(const Response& response) {
    return ErrorText(response, {"Ftue already completed"});
}

std::optional<JackpotState> CraftingRestComms::ParseJackpotState(
    const std::optional<std::string>& text) {
    // Comparing an empty optional with a text is false, so a missing state falls through to none.
    if (text == "A")
        return JackpotState::Awarded;
    if (text == "EA")
        return JackpotState::EligibleAtTheAssignment;
    if (text == "EC")
        return JackpotState::EligibleAtTierCompletion;
    return std::nullopt;
}

std::shared_ptr<CraftingJackpotResponseModel> CraftingRestComms::ParseCollectJackpotResponse(
    const Response& response) {
    const CraftingJsonReader answer = CraftingJsonReader::Of(response);
    // Only a missing "jat" falls back to the answer itself. One that is there but not an object,
    // null included, makes Object throw and the command fail.
    const CraftingJsonReader jackpot =
        answer.Find("jat") != nullptr ? answer.Object("jat") : answer;
    auto model = std::make_shared<CraftingJackpotResponseModel>();
    model->Jackpot = jackpot.Goods("gLt").value_or(QuarloGoodsList());
    model->PlanState = jackpot.StateOf<CraftingPlanState>("pSe");
    // This default stays when "ste" is missing or not a string. A string replaces it even when
    // unknown, so "X" leaves no state at all.
    model->JackpotState = JackpotState::EligibleAtTierCompletion;
    if (const engine::Json* state = jackpot.Find("ste"); state != nullptr && state->is_string())
        model->JackpotState = ParseJackpotState(state->get<std::string>());
    return model;
}

// Separates no balance from a bad one: without a "cGs" array the result is none, while an array
// without coins throws, which fails a command whose parser calls this.
std::optional<int64_t> CraftingRestComms::ParseBalanceAfterCharge(const Response& response) {
    const std::optional<QuarloGoodsList> goods = CraftingJsonReader::Of(response).Goods("cGs");
    if (!goods)
        return std::nullopt;
    // The pointer refers into the local list, so the quantity is copied out before the list goes
    // away.
    const GoodCoins* coins = goods->GetGood<GoodCoins>();
    if (coins == nullptr)
        throw CraftingReadError("\"cGs\" holds no coins");
    return coins->Quantity;
}

std::shared_ptr<CraftingGetVillageAssetsModel> CraftingRestComms::ParseGetVillageAssetsResponse(
    const Response& response) {
    const CraftingJsonReader answer = CraftingJsonReader::Of(response);
    auto model = std::make_shared<CraftingGetVillageAssetsModel>();
    model->VillageBundlePath = answer.FirstText("tBAs");
    model->VillageTierImages = answer.Texts("tIAs");
    model->VillageNum = answer.Int32("vNum");
    model->VillageName = answer.Text("vName");
    return model;
}

#if GONDEL_DEV_TOOLS
engine::Task<bool> CraftingRestComms::CheatPurgePlan() {
    // ParseSuccess runs only after IsAccepted has seen a successful status, so it yields true
    // here; false comes from the failure path. Naming CommandArgs selects the overload that builds
    // the body from pairs.
    return SendRequest<bool>("purgeUserPlan", &ParseSuccess, nullptr, CHEAT_PREFIX, CommandArgs{});
}

engine::Task<bool> CraftingRestComms::CheatSetTokenBalance(int64_t tokenBalance) {
    return SendRequest<bool>("setTokensBalance", &ParseSuccess, nullptr, CHEAT_PREFIX,
                             CommandArgs{{"quy", engine::Json(tokenBalance)}});
}

engine::Task<std::shared_ptr<CraftingGetVillageAssetsModel>>
CraftingRestComms::CheatGetVillageAssets(int32_t villageNum) {
    return SendRequest<std::shared_ptr<CraftingGetVillageAssetsModel>>(
        "getVillageAssets", &ParseGetVillageAssetsResponse, nullptr, CHEAT_PREFIX,
        CommandArgs{{"vNum", engine::Json(villageNum)}});
}

engine::Task<bool> CraftingRestComms::CheatResetFtue() {
    return SendRequest<bool>("resetFTUE", &ParseSuccess, nullptr, CHEAT_PREFIX, CommandArgs{});
}
#endif
