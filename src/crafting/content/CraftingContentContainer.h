#pragma once

#include <cstdint>
#include <memory>

#include "crafting/model/AttackResult.h"
#include "crafting/model/CraftingAnimationOverrideConfig.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/tasks/Task.h"
#include "platform/contract/QuarloContentContainerBase.h"

// What the crafting feature takes from its authored content: the jackpot
// popups, the substitute villages (the shipped first village, the no-plan
// and the no-content village), the structures' build, attack and damaged
// animations, their override pictures and animation settings. The host
// hands it out through the content-container adapter under "CraftingContentContainer";
// the controller fetches it once and views read it through the controller.
//
// Templates come back as loaded templates, never placed: the caller makes
// copies. A popup template is yielded only when its root carries a
// TierCompletedAbstractPopupView, an animation template only when its root
// carries an engine::Animator. Failures are log lines and null results.
// Shared as const; main thread only.
class CraftingContentContainer : public QuarloContentContainerBase {
public:
    static constexpr const char* TypeName = "CraftingContentContainer";

    virtual engine::Task<std::shared_ptr<engine::Template>> GetTierCompletedPopupView() const = 0;
    virtual engine::Task<std::shared_ptr<engine::Template>> GetTierAssignJackpotCollectPopupView()
        const = 0;
    virtual engine::Task<std::shared_ptr<engine::Template>> GetBuildStructureAnimation(
        int32_t buildAnimationIndex) const = 0;
    virtual const CraftingAnimationOverrideConfig& GetAnimationOverrideConfig() const = 0;
    virtual engine::Task<std::shared_ptr<engine::Template>> GetStructureAttackAnimation(
        AttackResult attackResult) const = 0;
    virtual engine::Task<std::shared_ptr<engine::Template>> GetNoPlanVillage() const = 0;
    virtual engine::Task<std::shared_ptr<engine::Template>> GetNoContentVillage() const = 0;
    virtual bool HasLocalFirstVillage() const = 0;
    virtual engine::Task<std::shared_ptr<engine::Template>> GetLocalFirstVillage() const = 0;
    // Seconds.
    virtual float GetMinBuildAnimationTime() const = 0;
    virtual std::shared_ptr<const engine::Sprite> GetStructureOverrideSprite(
        int32_t spriteIndex) const = 0;
    virtual engine::Task<std::shared_ptr<engine::Template>> GetDamagedStructureAnimation()
        const = 0;
};
