#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "crafting/comms/CraftingAttackResponseModel.h"
#include "crafting/model/QuarloAttackModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class RawImage;
class RectTransform;
class Sprite;
class Template;
class Transform;
}  // namespace engine
class CraftingAttackAnimationManager;
class CraftingVillageAttackHeaderView;
class CraftingVillageStructureView;
class QuarloCraftingSocialController;

// The attack screen: the village of another player, drawn by the attack
// village camera into the screen's picture, the attacked player in the
// header and one attack button over each structure. When an attack is
// answered it hides the header and plays the attack through its animation
// manager (flight, drop, the structure's attack animation, the result
// overlay); closing the overlay leaves through the attack portal.
//
// Holds at most one attack village: a new one replaces the village, the
// animation manager and the model before it is placed. While enabled it
// follows the social controller's OnAttackVillageCreated and
// OnAttackResponseReceived. Main thread only.
class AttackVillageUI : public engine::Component {
public:
    // Template fields.
    engine::Ref<CraftingVillageAttackHeaderView> _headerView;
    engine::Ref<engine::GameObject> _elementsHolder;
    engine::Ref<engine::Transform> _structureButtonsHolder;
    engine::Ref<engine::Transform> _attackAnimationManagerHolder;
    engine::Ref<engine::RectTransform> _villageView;
    std::shared_ptr<engine::Template> _attackButtonPrefab;
    std::shared_ptr<engine::Template> _animationManagerPrefab;

    // The crafting controller as the social one (cached once found); null
    // with an Error line when there is none or it is another variant.
    QuarloCraftingSocialController* Controller();

    virtual void Initialize(std::shared_ptr<QuarloAttackModel> attackModel,
                            std::shared_ptr<engine::Template> loadedAttackVillage);
    virtual engine::Task<void> InstantiateVillage(
        std::shared_ptr<engine::Template> attackVillagePrefab);
    virtual void OnAttackResponseReceived(int32_t structureIndex,
                                          std::shared_ptr<CraftingAttackResponseModel> reply);
    virtual engine::Task<void> StartAttackFlow(int32_t structureIndex,
                                               std::shared_ptr<CraftingAttackResponseModel> reply);
    virtual void OnAttackResultOverlayClose();
    virtual engine::Task<void> ShowResultOverlay(
        std::shared_ptr<CraftingAttackResponseModel> reply);
    virtual CraftingVillageStructureView* GetStructureViewByIndex(int32_t structureIndex);
    virtual void RemoveVillageLocalData();
    virtual engine::Task<void> LoadOpponentImage();
    virtual void ToggleElements(bool visible);
    virtual void SwitchPanels(bool visible);
    virtual void SetStructureButtons();
    // The point of the picture that shows the world position, clamped to
    // the picture's rectangle; z is the picture's own.
    virtual engine::Vector3 GetUIPositionOfVillagePosition(engine::Vector3 world) const;
    // Removes the village and hides the elements; completes at once.
    virtual engine::Task<void> CloseAttack();

    engine::GameObject* VillageInstance() const { return _villageInstance.Get(); }
    CraftingAttackAnimationManager* AnimationManager() const {
        return _animationManagerInstance.Get();
    }
    const std::shared_ptr<QuarloAttackModel>& AttackModel() const { return _attackModel; }
    engine::RawImage* VillageAttackRenderTexture() const {
        return villageAttackRenderTexture.Get();
    }
    const std::shared_ptr<engine::Sprite>& OpponentSprite() const { return _opponentSprite; }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    engine::Ref<engine::GameObject> _villageInstance;
    engine::Ref<CraftingAttackAnimationManager> _animationManagerInstance;
    std::shared_ptr<QuarloAttackModel> _attackModel;
    engine::Ref<engine::RawImage> villageAttackRenderTexture;
    std::vector<engine::Ref<CraftingVillageStructureView>> cashedStructureViews;
    std::shared_ptr<engine::Sprite> _opponentSprite;
    // Checked against the current instance at each use: a test or a new
    // session may have replaced the controller.
    QuarloCraftingSocialController* _controller = nullptr;

    engine::ScopedSubscription m_villageCreated;
    engine::ScopedSubscription m_attackAnswered;
};
