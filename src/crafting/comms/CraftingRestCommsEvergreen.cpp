/*
 * Binds each evergreen command to its name, body, parser and error handler, and hands them to the
 * base's SendRequest, which does the sending and failure handling. Replies become fresh records
 * owned by the caller; ParseStructureModel serves both the build reply and each structure of the
 * progress reply. A CraftingReadError thrown anywhere in a parser discards the whole record, so
 * callers get null and not a half-filled result. Parsers and handlers that need the object capture
 * this, so it must outlive its unfinished requests.
 */
#include "crafting/comms/CraftingRestCommsEvergreen.h"

#include <utility>
#include <vector>

#include "crafting/comms/CraftingJsonReader.h"
#include "crafting/model/CraftingStructureState.h"
#include "crafting/model/CraftingTierState.h"

namespace {

using ProgressRecord = std::shared_ptr<CraftingUserPlanProgressResponseModel>;
using JackpotRecord = std::shared_ptr<CraftingJackpotResponseModel>;

}  // namespace

// The two parameters come in the opposite order from the base constructor's.
CraftingRestCommsEvergreen::CraftingRestCommsEvergreen(ICommsGameAdapter* commsAdapter,
                                                       std::optional<std::string> restUrl)
    : CraftingRestComms(std::move(restUrl), commsAdapter) {}

// PlanErrorHandler is a virtual member, so it needs an object to be called on; the lambda supplies
// it and still reaches an override.
CraftingRestComms::ErrorHandler CraftingRestCommsEvergreen::PlanHandler() {
    return [this](const Response& response) { return PlanErrorHandler(response); };
}

// Shared by GetUserPlanProgress and both tier cheats, whose answers have the same form.
CraftingRestComms::ResponseParser<ProgressRecord> CraftingRestCommsEvergreen::ProgressParser() {
    return [this](const Response& response) { return ParseUserPlanProgressResponse(response); };
}

engine::Task<std::shared_ptr<CraftingBuildResponseModel>> CraftingRestCommsEvergreen::Build(
    int32_t structureIndex) {
    return SendRequest<std::shared_ptr<CraftingBuildResponseModel>>(
        _requestBuild,
        [this, structureIndex](const Response& response) {
            // The parser reads no index from the reply, so the requested one is captured and
            // carried into the result.
            return ParseBuildResponse(response, structureIndex);
        },
        &BuildErrorHandler, EVERGREEN_PREFIX,
        CommandArgs{{"objIdx", engine::Json(structureIndex)}});
}

// Completing twice is not a success: when the server answers with error number 3, "Ftue already
// completed" is logged and the result is false.
engine::Task<bool> CraftingRestCommsEvergreen::CompleteFtue() {
    return SendRequest<bool>("setFtueCompleted", &ParseSuccess, &FtueErrorHandler, EVERGREEN_PREFIX,
                             CommandArgs{});
}

engine::Task<std::shared_ptr<CraftingActivePlansResponseModel>>
CraftingRestCommsEvergreen::GetActivePlans() {
    // The plan handler also runs when the parser refuses an accepted answer, so a "pId" that is no
    // number leaves the model's plan state at NoPlan.
    return SendRequest<std::shared_ptr<CraftingActivePlansResponseModel>>(
        "getActivePlan", &ParseActivePlansResponse, PlanHandler(), EVERGREEN_PREFIX, CommandArgs{});
}

engine::Task<ProgressRecord> CraftingRestCommsEvergreen::GetUserPlanProgress() {
    return SendRequest<ProgressRecord>("getUserPlanProgress", ProgressParser(), PlanHandler(),
                                       EVERGREEN_PREFIX, CommandArgs{});
}

#if GONDEL_DEV_TOOLS
engine::Task<ProgressRecord> CraftingRestCommsEvergreen::CheatAlmostCompleteTier() {
    // With no handler, a failed cheat does not go through PlanErrorHandler and so does not reset
    // the model's plan state, unlike a failed GetUserPlanProgress.
    return SendRequest<ProgressRecord>("almostCompleteCurrentTier", ProgressParser(), nullptr,
                                       CHEAT_PREFIX, CommandArgs{});
}

engine::Task<ProgressRecord> CraftingRestCommsEvergreen::CheatSetTier(int32_t tierNumber) {
    return SendRequest<ProgressRecord>("setTier", ProgressParser(), nullptr, CHEAT_PREFIX,
                                       CommandArgs{{"tOId", engine::Json(tierNumber)}});
}
#endif

engine::Task<JackpotRecord> CraftingRestCommsEvergreen::CollectTierJackpot() {
    // Differs from CollectPlanJackpot only in the command name; both replies are read by the same
    // rules and fail with the same texts.
    return SendRequest<JackpotRecord>("collectTierJackpot", &ParseCollectJackpotResponse,
                                      &CollectErrorHandler, EVERGREEN_PREFIX, CommandArgs{});
}

engine::Task<JackpotRecord> CraftingRestCommsEvergreen::CollectPlanJackpot() {
    return SendRequest<JackpotRecord>("collectPlanJackpot", &ParseCollectJackpotResponse,
                                      &CollectErrorHandler, EVERGREEN_PREFIX, CommandArgs{});
}

CraftingStructureModel CraftingRestCommsEvergreen::ParseStructureModel(
    const engine::Json& structure) {
    // Checked before the reader is made, so that the error shows the offending value; the reader's
    // own constructor would throw a message without it.
    if (!structure.is_object())
        throw CraftingReadError("a structure is not an object: " + structure.dump());
    const CraftingJsonReader object(structure);
    const int32_t level = object.Int32("cLvl");
    const int32_t maxLevel = object.Int32("mLvl");
    const int64_t cost = object.Int64("oCt");
    // The letter's code is cast, not looked up: a letter with no enumerator passes through as its
    // number, and a missing state becomes 0.
    const auto state = object.StateOf<CraftingStructureState>("oSe");
    QuarloGoodsList completeJackpot = object.Goods("cGLt").value_or(QuarloGoodsList());
    // The maximum is passed twice, the second time as the highest level reached: "cLvl" 2 and
    // "mLvl" 5 give 2, 5, 5. The final nullptr is the opponent, which this variant does not have.
    return CraftingStructureModel(state, level, maxLevel, maxLevel, cost,
                                  std::move(completeJackpot), nullptr);
}

std::shared_ptr<CraftingBuildResponseModel> CraftingRestCommsEvergreen::ParseBuildResponse(
    const Response& response, int32_t structureIndex) {
    const CraftingJsonReader answer = CraftingJsonReader::Of(response);
    const int64_t tokenBalance = answer.Int64("tBe");
    // Kept optional, so callers can tell missing token goods from an empty list. The structure's
    // jackpot goods, by contrast, become an empty list when missing.
    std::optional<QuarloGoodsList> tokenGoods = answer.Goods("tBGLt");
    const auto tierState = answer.StateOf<CraftingTierState>("tSe");
    // Find is used because ParseStructureModel takes the raw value and checks for an object
    // itself. The null test must come before the dereference; a JSON null under the key passes it
    // and is refused there.
    const engine::Json* built = answer.Find("oPs");
    if (built == nullptr)
        throw CraftingReadError("\"oPs\" is missing");
    CraftingStructureModel structure = ParseStructureModel(*built);
    std::optional<QuarloGoodsList> receivedGoods = answer.Goods("rGs");
    // The values are matched to the fields by position, so reordering the struct's members means
    // reordering these. nullopt and nullptr fill fields this reply has no value for.
    return std::make_shared<CraftingBuildResponseModel>(CraftingBuildResponseModel{
        std::move(structure), structureIndex, tierState, tokenBalance, std::nullopt,
        std::move(receivedGoods), nullptr, std::move(tokenGoods)});
}

std::shared_ptr<CraftingActivePlansResponseModel>
CraftingRestCommsEvergreen::ParseActivePlansResponse(const Response& response) {
    // A missing "pId" still gives a record, with 0 in it; a null result means the request failed.
    return std::make_shared<CraftingActivePlansResponseModel>(
        CraftingActivePlansResponseModel{CraftingJsonReader::Of(response).Int32("pId")});
}

ProgressRecord CraftingRestCommsEvergreen::ParseUserPlanProgressResponse(const Response& response) {
    const CraftingJsonReader answer = CraftingJsonReader::Of(response);
    auto progress = std::make_shared<CraftingUserPlanProgressResponseModel>();
    progress->TokenBalance = answer.Int64("tBe");
    progress->TokenGoodsBalance = answer.Goods("tBGLt");
    const int32_t tierId = answer.Int32("tOId");
    const auto tierState = answer.StateOf<CraftingTierState>("tSe");
    progress->PlanState = answer.StateOf<CraftingPlanState>("pSe");
    std::vector<CraftingStructureModel> structures;
    // Without the array the tier simply has no structures. With it, they keep the array's order,
    // and a single unreadable element fails the whole progress reply.
    if (const engine::Json* elements = answer.Array("tPs")) {
        for (const engine::Json& element : *elements) {
            structures.push_back(ParseStructureModel(element));
        }
    }
    const bool ftueCompleted = answer.Flag("fCd");
    const int64_t freeTokens = answer.Int64("fCTs");
    // Only the first path of each bundle array is kept; a missing or empty array leaves the field
    // without a value.
    progress->CurrentVillageBundlePath = answer.FirstText("cTBAs");
    progress->NextVillageBundlePath = answer.FirstText("nTBAs");
    std::vector<std::string> tierImages = answer.Texts("cTIAs");
    progress->CraftingLevel = answer.Int32("cUl");
    std::optional<std::string> tierName = answer.Text("cTn");
    std::optional<QuarloGoodsList> tierGoods = answer.Goods("tGLt");
    // The tier is built last from the values gathered above, since its constructor takes them
    // together. The moved locals are not read again.
    progress->Tier = std::make_shared<CraftingTierModel>(tierId, tierState, std::move(structures),
                                                         std::move(tierImages), std::move(tierName),
                                                         std::move(tierGoods));
    progress->Ftue = std::make_shared<CraftingFtueModel>(ftueCompleted, freeTokens);
    // The plan state travels only in this record; nothing here writes it to QuarloCraftingModel.
    return progress;
}
