#pragma once

#include <cstdint>
#include <optional>

#include "crafting/views/BaseCraftingUIPortal.h"
#include "engine/core/Ref.h"

class AttackVillageUI;

// The way into and out of the attack screen. Its entry runs the portals'
// shared enter steps, then asks the social controller for the village to
// attack (which hands it to the attack screen); its leave runs the shared
// leave steps and closes the attack screen. Both end events are raised
// also when a newer transition cancelled the wait, so that a listener
// never waits for an end that does not come.
//
// Creating one raises OnCraftingUIPortalLoaded but leaves the lobby's
// portal slot alone: BaseCraftingUIPortal::Instance stays the village's.
// Main thread only.
class CraftingAttackUIPortal : public BaseCraftingUIPortal {
public:
    // The attack portal created last; kept after it is destroyed (a Ref:
    // it then reads null).
    static CraftingAttackUIPortal* AttackInstance();
    static void SetAttackInstance(CraftingAttackUIPortal* portal);

    // No user (the server picks the village) and multiplier 1.
    void Enter() override;
    void Enter(std::optional<int64_t> userId, int32_t attackMultipleRewards);
    void Leave() override;

    // Template field.
    engine::Ref<AttackVillageUI> _attackVillageUI;

protected:
    void Created() override;
    void Destroyed() override;

    virtual engine::Task<void> EnterTask(std::optional<int64_t> userId,
                                         int32_t attackMultipleRewards);
    virtual engine::Task<void> LeaveTask();
};
