/*
 * Sends the social village's requests through the inherited SendRequest and turns the replies into
 * records. A request method supplies the command, its arguments and a parser, which runs when the
 * reply is there. The configuration and village replies share ParseStructures; like the build
 * reply, it goes through ParseStructureModel for a single structure. The village from
 * GetVillageToAttack is the input of AttackStructure, which sends back its tier id, opponent id
 * and reward multiplier. The parsers here return their results, while a failed configuration
 * request writes to the shared QuarloCraftingModel instance.
 */
#include "crafting/comms/CraftingRestCommsSocial.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "crafting/model/CraftingStructureState.h"
#include "crafting/model/CraftingTierState.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "goods/kinds/GoodCoins.h"

namespace {

using ConfigRecord = std::shared_ptr<CraftingConfigResponseModel>;
using AttackRecord = std::shared_ptr<CraftingAttackResponseModel>;
using VillageRecord = std::shared_ptr<QuarloAttackModel>;

constexpr const char* BUILD_COMMAND = "buildCraftingObject";
// The tier letter of a plan the server cannot offer ('U').
constexpr int32_t TIER_UNAVAILABLE = 'U';

}  // namespace

CraftingRestCommsSocial::CraftingRestCommsSocial(ICommsGameAdapter* commsAdapter,
                                                 std::optional<std::string> restUrl)
    : CraftingRestComms(std::move(restUrl), commsAdapter) {
    // The member belongs to the base, so it can't stand in this constructor's initializer list and
    // is set once the base is built. Build sends whatever command it holds.
    _requestBuild = BUILD_COMMAND;
}

engine::Task<std::shared_ptr<CraftingBuildResponseModel>> CraftingRestCommsSocial::Build(
    int32_t structureIndex) {
    return SendRequest<std::shared_ptr<CraftingBuildResponseModel>>(
        _requestBuild,
        [this, structureIndex](const Response& response) {
            // The index comes from the call, not from the reply: a build of structure 3 sends
            // "oIx" 3 and the record then names 3 again. The lambda uses this object, so the comms
            // must outlive the request.
            return ParseBuildResponse(response, structureIndex);
        },
        &BuildErrorHandler, std::nullopt, CommandArgs{{"oIx", engine::Json(structureIndex)}});
}

engine::Task<bool> CraftingRestCommsSocial::CompleteFtue() {
    return SendRequest<bool>("setFtueCompleted", &ParseSuccess, &FtueErrorHandler, std::nullopt,
                             CommandArgs{});
}

engine::Task<ConfigRecord> CraftingRestCommsSocial::GetCraftingConfig() {
    return SendRequest<ConfigRecord>(
        "getCraftingConfig",
        [this](const Response& response) { return ParseCraftingConfigResponse(response); },
        [this](const Response& response) { return PlanErrorHandler(response); }, std::nullopt,
        CommandArgs{});
}

engine::Task<VillageRecord> CraftingRestCommsSocial::GetVillageToAttack(
    std::optional<int64_t> userId) {
    CommandArgs args;
    // "uId" is left out altogether when no user is named, rather than sent as null or 0. An id of
    // 0 that is given does get sent, since the test is for presence and not for the value.
    if (userId)
        args.emplace_back("uId", engine::Json(*userId));
    return SendRequest<VillageRecord>(
        "getVillageToAttack",
        [this](const Response& response) { return ParseVillageToAttackResponse(response); },
        nullptr, std::nullopt, std::move(args));
}

engine::Task<AttackRecord> CraftingRestCommsSocial::AttackStructure(
    int32_t structureIndex, std::shared_ptr<const QuarloAttackModel> attackModel,
    int32_t numOfAttacks) {
    // The tier is tested before its id is read below, and likewise the opponent. A village parsed
    // from a reply without "oIo" has a null opponent, so it can be shown but not attacked.
    if (attackModel == nullptr || attackModel->Tier == nullptr ||
        attackModel->currentOpponentAttackModel == nullptr)
        throw std::invalid_argument(
            "an attack needs a village to attack with its tier and its opponent");
    // Kept in this order: the server reads the body as sent. The opponent's
    // id goes in full; a shortened one could name another player.
    engine::Json body = engine::Json::object();
    body["oIx"] = structureIndex;
    body["nAs"] = numOfAttacks;
    body["aTOId"] = attackModel->Tier->Id;
    body["aUId"] = attackModel->currentOpponentAttackModel->UserId();
    // ParseVillageToAttackResponse sets this multiplier to 1, so the bet is 1 unless the model was
    // changed between the two calls.
    body["bet"] = attackModel->AttackMultipleRewards;
    co_return co_await SendRequest<AttackRecord>("craftingAttack", &ParseAttackResponseModel,
                                                 nullptr, std::nullopt, std::move(body));
}

// The response is not looked at: whatever the failure was, the plan state from an earlier
// configuration no longer holds afterwards.
std::string CraftingRestCommsSocial::PlanErrorHandler(const Response&) {
    QuarloCraftingModel::Instance().PlanState = CraftingPlanState::Unknown;
    return UNKNOWN_ERROR;
}

CraftingPlanState CraftingRestCommsSocial::ParsePlanState(const std::optional<std::string>& status,
                                                          int32_t tierStateCode) {
    // Code 85 ('U') with status "s" gives NoMoreContent; with another status, or none, it gives
    // Unknown, as an empty optional never equals "s". Other codes skip the status and are cast
    // unchecked, so the plan state's values must stay equal to the server's letters.
    if (tierStateCode == TIER_UNAVAILABLE)
        return status == "s" ? CraftingPlanState::NoMoreContent : CraftingPlanState::Unknown;
    return static_cast<CraftingPlanState>(tierStateCode);
}

std::vector<CraftingStructureModel> CraftingRestCommsSocial::ParseStructures(
    const CraftingJsonReader& object) {
    std::vector<CraftingStructureModel> structures;
    // The order of the array is kept, so an element's position is its index in the tier. When the
    // reader yields no array the list stays empty, but one element that is not an object throws
    // and no list is returned.
    if (const engine::Json* elements = object.Array("tPs"))
        for (const engine::Json& element : *elements)
            structures.push_back(ParseStructureModel(element));
    return structures;
}

ConfigRecord CraftingRestCommsSocial::ParseCraftingConfigResponse(const Response& response) {
    const CraftingJsonReader answer = CraftingJsonReader::Of(response);
    const std::optional<std::string> status = answer.Text("sts");
    const int64_t tokenBalance = answer.Int64("cBe");
    const int32_t tierId = answer.Int32("tOId");
    const int32_t tierStateCode = answer.StateCode("tSe");
    std::vector<CraftingStructureModel> structures = ParseStructures(answer);
    std::optional<QuarloGoodsList> tierGoods = answer.Goods("tGLt");
    std::optional<std::string> current;
    std::optional<std::string> next;
    // Without "ast" the tier name is an empty text, while the two bundle paths stay unset. With
    // "ast" all three take what the reader finds there.
    std::optional<std::string> tierName = "";
    if (answer.Find("ast") != nullptr) {
        const CraftingJsonReader assets = answer.Object("ast");
        current = assets.Text("cTr");
        next = assets.Text("nTr");
        tierName = assets.Text("cANe");
    }
    std::shared_ptr<CraftingJackpotResponseModel> jackpot;
    // "jat" only decides whether there is a jackpot; the parser gets the whole response and not
    // that element. The pointer stays null without it. Unlike in ParseBuildResponse, the balance
    // is passed on with no coins taken off.
    if (answer.Find("jat") != nullptr)
        jackpot = ParseCollectJackpotResponse(response);
    // The one letter in "tSe" sets both the tier's state here and, through ParsePlanState, the
    // plan's state below.
    auto tier = std::make_shared<CraftingTierModel>(
        tierId, static_cast<CraftingTierState>(tierStateCode), std::move(structures), std::nullopt,
        std::move(tierName), std::move(tierGoods));
    return std::make_shared<CraftingConfigResponseModel>(
        std::move(tier), nullptr, std::move(jackpot), ParsePlanState(status, tierStateCode),
        std::move(current), std::move(next), tierId, tokenBalance);
}

CraftingStructureModel CraftingRestCommsSocial::ParseStructureModel(const engine::Json& structure) {
    if (!structure.is_object())
        throw CraftingReadError("a structure is not an object: " + structure.dump());
    const CraftingJsonReader object(structure);
    const int32_t level = object.Int32("cOLl");
    const int32_t maxLevel = object.Int32("mOLl");
    const int32_t maxReachedLevel = object.Int32("mROLl");
    const int64_t cost = object.Int64("cOCt");
    const auto state = object.StateOf<CraftingStructureState>("oSe");
    // Missing goods become an empty list, so a structure carries a list in either case. The
    // opponent below differs: without "oIo" it stays null.
    QuarloGoodsList completeJackpot = object.Goods("cGLt").value_or(QuarloGoodsList());
    std::shared_ptr<const CraftingOtherUserModel> opponent;
    if (const engine::Json* other = object.Find("oIo"))
        opponent = ParseOpponentAttackModel(*other);
    return CraftingStructureModel(state, level, maxLevel, maxReachedLevel, cost,
                                  std::move(completeJackpot), std::move(opponent));
}

std::shared_ptr<const CraftingOtherUserModel> CraftingRestCommsSocial::ParseOpponentAttackModel(
    const engine::Json& opponent) {
    const CraftingJsonReader object(opponent);
    std::optional<std::string> imagePath = object.Text("iMe");
    if (!imagePath || imagePath->empty())
        imagePath = object.Text("ime");
    return std::make_shared<const CraftingOtherUserModel>(
        object.Int64("uId"), object.Text("nie"), std::move(imagePath), object.Int32("pId"));
}

VillageRecord CraftingRestCommsSocial::ParseVillageToAttackResponse(const Response& response) {
    const CraftingJsonReader answer = CraftingJsonReader::Of(response);
    auto village = std::make_shared<QuarloAttackModel>();
    // No state is read from this reply, so InProgress is fixed here; the bundle path goes to the
    // village itself and not to its tier.
    village->Tier = std::make_shared<CraftingTierModel>(
        answer.Int32("tOId"), CraftingTierState::InProgress, ParseStructures(answer), std::nullopt,
        std::nullopt, std::nullopt);
    village->CurrentVillageBundlePath = answer.Text("tAt");
    if (const engine::Json* opponent = answer.Find("oIo"))
        village->currentOpponentAttackModel = ParseOpponentAttackModel(*opponent);
    village->AttackMultipleRewards = 1;
    return village;
}

AttackResult CraftingRestCommsSocial::ParseAttackResult(const std::optional<std::string>& text) {
    if (!text || text->empty())
        throw CraftingReadError("\"aRt\" is missing or empty");
    // The value is the character's own code, so a text starting with 'S' gives 83 whatever
    // follows. Going through unsigned char keeps characters above 127 from turning negative where
    // char is signed. A letter without an enumerator is carried on as it is.
    return static_cast<AttackResult>(static_cast<unsigned char>(text->front()));
}

AttackRecord CraftingRestCommsSocial::ParseAttackResponseModel(const Response& response) {
    const CraftingJsonReader answer = CraftingJsonReader::Of(response);
    const AttackResult result = ParseAttackResult(answer.Text("aRt"));
    return std::make_shared<CraftingAttackResponseModel>(
        answer.Text("sts").value_or(""), result, answer.Goods("rGs").value_or(QuarloGoodsList()),
        answer.Int32("bAd"));
}

int64_t CraftingRestCommsSocial::GetJackpotCoinGoodsAmount(
    const std::shared_ptr<CraftingJackpotResponseModel>& jackpot) {
    if (jackpot == nullptr)
        return -1;
    const GoodCoins* coins = jackpot->Jackpot.GetGood<GoodCoins>();
    // -1 means that there are no coins to speak of, which keeps it apart from a coin entry with
    // quantity 0.
    return coins != nullptr ? coins->Quantity : -1;
}

std::shared_ptr<CraftingBuildResponseModel> CraftingRestCommsSocial::ParseBuildResponse(
    const Response& response, int32_t structureIndex) {
    const CraftingJsonReader answer = CraftingJsonReader::Of(response);
    int64_t tokenBalance = answer.Int64("cBe");
    const auto tierState = answer.StateOf<CraftingTierState>("tSe");
    const engine::Json* built = answer.Find("oPs");
    if (built == nullptr)
        throw CraftingReadError("\"oPs\" is missing");
    CraftingStructureModel structure = ParseStructureModel(*built);
    std::optional<QuarloGoodsList> receivedGoods = answer.Goods("rGs");
    std::shared_ptr<CraftingJackpotResponseModel> jackpot;
    // With "cBe" 500 and a jackpot of 120 coins the record's balance is 380. A jackpot without
    // coins yields -1 and must skip the subtraction, or the balance would grow by 1.
    if (answer.Find("jat") != nullptr) {
        jackpot = ParseCollectJackpotResponse(response);
        // The reply's balance includes the jackpot's coins; they reach the
        // player through the jackpot, not as tokens.
        if (const int64_t coins = GetJackpotCoinGoodsAmount(jackpot); coins != -1)
            tokenBalance -= coins;
    }
    // This balance is read on its own from the response, and the jackpot's coins are not taken off
    // it.
    const std::optional<int64_t> afterCharge = ParseBalanceAfterCharge(response);
    return std::make_shared<CraftingBuildResponseModel>(CraftingBuildResponseModel{
        std::move(structure), structureIndex, tierState, tokenBalance, afterCharge,
        std::move(receivedGoods), std::move(jackpot), std::nullopt});
}
