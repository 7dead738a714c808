#pragma once

#include <memory>

#include "crafting/views/BaseCraftingVillageUI.h"
#include "engine/core/Vector2.h"

namespace engine {
class RawImage;
class RenderTexture;
}  // namespace engine

// The village screen of the 2D village: the village camera draws the
// placed village into the picture element under villageView, each build
// button stands over its structure's build icon and follows it for
// durationToTrackStructurePositionInSeconds after every layout, and the
// header shown follows the plan state. The portals show and hide its
// elements (ToggleElements).
//
// While enabled it follows the controller's OnVillageInstantiated and
// OnStructureBuilt. Main thread only.
class CraftingVillageUI : public BaseCraftingVillageUI {
public:
    // Raised when the placed village's elements were switched and its
    // picture is drawn.
    engine::Event<> OnToggledElementsAfterVillageInstantiated;

    // Shows or hides _elementsHolder (when set).
    void ShowElements(bool visible);
    // The headers by plan state, the cheats panel, then the buttons.
    void ToggleElements(bool visible, bool immediate);
    // Lays out one button per structure of the placed village.
    void SetStructureButtons(bool visible, bool immediate);
    // The controller's OnVillageInstantiated.
    void OnVillageInstantiated();
    // GetUIPositionOfVillagePosition with villageView's corners given.
    engine::Vector3 GetUIPositionOfVillagePositionCached(engine::Vector3 world,
                                                         engine::Vector2 bottomLeft,
                                                         engine::Vector2 topRight) const;

    engine::RawImage* VillageRenderTexture() const { return villageRenderTexture.Get(); }
    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return m_renderTexture; }

    // Template fields.
    engine::Ref<engine::GameObject> _elementsHolder;
    // Size of the picture the village camera draws.
    int32_t renderTextureWidth = 512;
    int32_t renderTextureHeight = 512;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Update() override;

private:
    void PlaceButton(CraftingStructureButtonView& button, const CraftingVillageStructureView& view,
                     engine::Vector2 bottomLeft, engine::Vector2 topRight) const;

    engine::Ref<engine::RawImage> villageRenderTexture;
    std::shared_ptr<engine::RenderTexture> m_renderTexture;
    std::vector<engine::ScopedSubscription> m_subscriptions;
};
