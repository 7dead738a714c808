#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "crafting/comms/CraftingAttackResponseModel.h"
#include "crafting/comms/ICraftingSocialComms.h"
#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloAttackModel.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

// The social crafting controller: one configuration request gives the
// player's tier (the village), balance, plan state, bundles and any jackpot.
// A jackpot granted with a newly assigned tier is shown and handed over at
// once by the tier-assign popup; one granted at the tier's completion by
// the tier-completed popup. It also runs attacks on other players'
// villages: a village to attack is asked from the server, its template
// loaded from its bundle, and each attack on one of its structures sent
// with the attack multiplier as the bet.
//
//   auto* social = dynamic_cast<QuarloCraftingSocialController*>(
//       QuarloCraftingController::Instance());
//   social->OnAttackVillageCreated.Add(...);
//   engine::Forget(social->OpenAttack(std::nullopt, 2), "attack");
//
// All data lives in QuarloCraftingModel; an attack model travels from
// OpenAttack through the event to the attack screen and back. The
// controller keeps only its comms (also the base's) and the tier-assign
// popup shown. Main thread only.
class QuarloCraftingSocialController : public QuarloCraftingController {
public:
    using QuarloCraftingController::QuarloCraftingController;

    // Ends at once without a tier, while a check runs or while either
    // jackpot popup is up; then by the tier's state and the jackpot's, read
    // once: an InProgress tier with a jackpot of its assignment shows the
    // tier-assign popup, a Completed one (flag on, any other jackpot) the
    // tier-completed popup. No jackpot record: no popup.
    engine::Task<void> CheckJackpotAndTierCompleted(bool showTierCompletedPopup) override;
    // The configuration, copied into the model; with anti-cache off nothing
    // is asked while the model holds a tier. False when it failed.
    engine::Task<bool> UpdateCraftingData(bool antiCacheModel) override;
    // Hands the record's jackpot goods to the host (no request: the server
    // granted them with the tier) and marks the record Awarded, so that
    // they are handed over once; an Awarded record hands nothing over.
    engine::Task<void> ClaimJackpotAndUpdateModel() override;
    engine::Task<void> FetchServerData(bool antiCacheModel) override;
    // REST comms for a host that is not blank, else the socket placeholder.
    void SetCraftingComms(const std::string& restUrl) override;
    // Unknown: one more request per opening, then the fallback village;
    // NoMoreContent: the end-of-content village; else null.
    engine::Task<engine::GameObject*> CreateAndReturnFallbackVillageIfNeeded() override;
    // Shows the content container's tier-assign popup through the popup
    // queue; completes once it is shown.
    virtual engine::Task<void> ShowTierAssignJackpotCollectPopup();

    // Asks for a village to attack (the server picks one without userId),
    // loads its template and raises OnAttackVillageCreated with the given
    // multiplier in the model; a failure logs an Error and raises nothing.
    engine::Task<void> OpenAttack(std::optional<int64_t> userId, int32_t attackMultipleRewards);
    // The village template of the attack model's bundle, or null (a blank
    // path logs nothing).
    engine::Task<std::shared_ptr<engine::Template>> GetAttackVillagePrefab(
        std::shared_ptr<QuarloAttackModel> villageToAttackModel);
    // Raises OnAttackStructureClicked, sends the attack and raises
    // OnAttackResponseReceived with the reply, or null after a failure (an
    // attack model without its tier or opponent sends nothing).
    engine::Task<void> AttackStructure(int32_t structureIndex,
                                       std::shared_ptr<QuarloAttackModel> attackModel,
                                       int32_t numOfAttacks);

    // The tier-assign popup shown, null once it is gone.
    TierCompletedAbstractPopupView* TierAssignJackpotCollectInstance() const {
        return _tierAssignJackpotCollectInstance.Get();
    }

    engine::Event<std::shared_ptr<QuarloAttackModel>, std::shared_ptr<engine::Template>>
        OnAttackVillageCreated;
    // Null when the attack failed.
    engine::Event<int32_t, std::shared_ptr<CraftingAttackResponseModel>> OnAttackResponseReceived;
    engine::Event<int32_t> OnAttackStructureClicked;

private:
    ICraftingSocialComms* _socialComms = nullptr;
    engine::Ref<TierCompletedAbstractPopupView> _tierAssignJackpotCollectInstance;
};
