#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "crafting/model/CraftingBalance.h"
#include "crafting/model/CraftingFtueModel.h"
#include "crafting/model/CraftingPlanState.h"
#include "crafting/model/QuarloCraftingBaseModel.h"
#include "engine/events/Event.h"

struct CraftingJackpotResponseModel;

// What the client knows of the player's village, one per world: the plan by
// id and state, the current tier (the base's) with its structures, the
// token balance, the tutorial state, the village number, the bundles of the
// current and next village and the last jackpot record.
//
// The controllers fill it from parsed replies (storing the replies' objects
// whole) and change it after builds and claims; views read Instance() again
// when an event says the data changed and keep no copies. The start-up
// calls Reset each time it runs and subscribes to the fresh model.
//
//   QuarloCraftingModel::Instance().OnTokenBalanceUpdated.Add([] { ... });
//   QuarloCraftingModel::Instance().SetTokenBalance(120);   // raises it once
//
// Not copyable (its balance calls back into it). Main thread only.
class QuarloCraftingModel : public QuarloCraftingBaseModel {
public:
    QuarloCraftingModel();
    QuarloCraftingModel(const QuarloCraftingModel&) = delete;
    QuarloCraftingModel& operator=(const QuarloCraftingModel&) = delete;

    // The world's model, made on first use.
    static QuarloCraftingModel& Instance();
    // Drops the model: the next Instance is a fresh one, and subscribers of
    // the dropped one hear nothing more.
    static void Reset();

    // Raised after the token balance changed.
    engine::Event<> OnTokenBalanceUpdated;

    // The active plan's id; 0 while none is known.
    int32_t PlanId = 0;
    // The next tier's village bundle, fetched ahead of the tier's end.
    std::optional<std::string> NextVillageBundlePath;
    // Null until a refresh supplies it.
    std::shared_ptr<CraftingFtueModel> Ftue;
    // 0 (no state) until a reply or a failed plan request sets it.
    CraftingPlanState PlanState = static_cast<CraftingPlanState>(0);
    // The number of the player's village, counting from 1; 0 when unknown.
    int32_t CraftingLevel = 0;
    // The last jackpot record received, or null.
    std::shared_ptr<CraftingJackpotResponseModel> JackpotModel;

    // The token balance, never absent.
    ::CraftingBalance& CraftingBalance() { return m_craftingBalance; }
    const ::CraftingBalance& CraftingBalance() const { return m_craftingBalance; }
    // The balance's Amount; a write follows the balance's rule.
    int64_t TokenBalance() const { return m_craftingBalance.Amount(); }
    void SetTokenBalance(int64_t amount) { m_craftingBalance.SetAmount(amount); }

private:
    ::CraftingBalance m_craftingBalance;
};
