#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crafting/comms/CraftingAttackResponseModel.h"
#include "crafting/comms/CraftingConfigResponseModel.h"
#include "crafting/comms/CraftingJsonReader.h"
#include "crafting/comms/CraftingRestComms.h"
#include "crafting/comms/ICraftingSocialComms.h"
#include "crafting/model/CraftingOtherUserModel.h"
#include "crafting/model/QuarloAttackModel.h"

// The social village's commands, straight under the crafting host (no
// prefix): "getCraftingConfig", "getVillageToAttack" ("uId" when a user is
// named), "craftingAttack" ("oIx", "nAs", "aTOId", "aUId", "bet", in that
// order), "buildCraftingObject" ("oIx") and "setFtueCompleted"; the cheats
// as the base sends them. Every body is a JSON object of numbers, "{}"
// without arguments. Failures as CraftingRestComms says; any failed
// configuration request also leaves the model's plan state at Unknown.
//
//   CraftingRestCommsSocial comms(&commsAdapter, host);
//   auto config = co_await comms.GetCraftingConfig();   // null on failure
//
// One per social controller, kept as long as it. Main thread only.
class CraftingRestCommsSocial : public CraftingRestComms, public ICraftingSocialComms {
public:
    CraftingRestCommsSocial(ICommsGameAdapter* commsAdapter, std::optional<std::string> restUrl);

    engine::Task<std::shared_ptr<CraftingBuildResponseModel>> Build(
        int32_t structureIndex) override;
    engine::Task<bool> CompleteFtue() override;
    // "cOLl", "mOLl", "mROLl", "cOCt", "oSe", "cGLt" and the attacker "oIo".
    CraftingStructureModel ParseStructureModel(const engine::Json& structure) override;
    // "cBe" less the coins of a jackpot "jat", "tSe", the structure "oPs"
    // (needed), "rGs" and the balance after the charge "cGs".
    std::shared_ptr<CraftingBuildResponseModel> ParseBuildResponse(const Response& response,
                                                                   int32_t structureIndex) override;
    // Sets the model's plan state to Unknown; "Unknown error" whatever the
    // code.
    std::string PlanErrorHandler(const Response& response) override;

    engine::Task<std::shared_ptr<CraftingConfigResponseModel>> GetCraftingConfig() override;
    engine::Task<std::shared_ptr<QuarloAttackModel>> GetVillageToAttack(
        std::optional<int64_t> userId) override;
    // Throws std::invalid_argument, sending nothing, when the attack model
    // lacks its tier or its opponent.
    engine::Task<std::shared_ptr<CraftingAttackResponseModel>> AttackStructure(
        int32_t structureIndex, std::shared_ptr<const QuarloAttackModel> attackModel,
        int32_t numOfAttacks) override;

    // The configuration: tier, balance, plan state, bundles ("ast") and the
    // jackpot "jat".
    std::shared_ptr<CraftingConfigResponseModel> ParseCraftingConfigResponse(
        const Response& response);
    // Tier letter "U" (Unavailable): NoMoreContent when status is exactly
    // "s", else Unknown; any other letter is the plan state of that code.
    static CraftingPlanState ParsePlanState(const std::optional<std::string>& status,
                                            int32_t tierStateCode);
    // "uId" (in full), "nie", "iMe" (or "ime" when that is missing or empty), "pId".
    static std::shared_ptr<const CraftingOtherUserModel> ParseOpponentAttackModel(
        const engine::Json& opponent);
    // The village: tier "tOId" (always InProgress) with the structures
    // "tPs", bundle "tAt", owner "oIo"; multiplier 1.
    std::shared_ptr<QuarloAttackModel> ParseVillageToAttackResponse(const Response& response);
    // "sts", the first letter of "aRt" (needed), "rGs", "bAd".
    static std::shared_ptr<CraftingAttackResponseModel> ParseAttackResponseModel(
        const Response& response);
    // The first character of text; throws CraftingReadError when it is
    // missing or empty.
    static AttackResult ParseAttackResult(const std::optional<std::string>& text);
    // The quantity of the jackpot's coins, or -1 without a record, goods or
    // coins.
    static int64_t GetJackpotCoinGoodsAmount(
        const std::shared_ptr<CraftingJackpotResponseModel>& jackpot);

private:
    std::vector<CraftingStructureModel> ParseStructures(const CraftingJsonReader& object);
};
