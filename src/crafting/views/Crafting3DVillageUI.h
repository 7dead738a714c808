#pragma once

#include <memory>
#include <vector>

#include "crafting/views/BaseCraftingVillageUI.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace engine

// The village screen of the 3D village: its buttons stay where their
// container lays them out (no placement over the structures, no tracking),
// and no header is switched by plan state. Created over a placed village it
// lays out its buttons, shown. While enabled it follows the controller's
// OnStructureBuilt only.
//
// The village camera draws into the picture element under villageView;
// the screen follows the camera there whenever a new one is published
// (each placed 3D village brings its own). Main thread only.
class Crafting3DVillageUI : public BaseCraftingVillageUI {
public:
    // The shipped 2D village screen's template key and the 3D screen's.
    static constexpr const char* VILLAGE_SCREEN_KEY = "Crafting/CraftingVillageScreen";
    static constexpr const char* VILLAGE_3D_SCREEN_KEY = "Crafting/CraftingVillage3DScreen";
    // From now on the Lobby (and whatever else builds the 2D screen's key)
    // builds the 3D screen in its place: development runs try the 3D village
    // this way, since no player chooses between the two.
    static void AuthorInPlaceOfThe2DScreen();

    // Lays out one button per structure of the placed village.
    void SetStructureButtons(bool visible, bool immediate);

    engine::RawImage* VillagePicture() const { return m_picture.Get(); }

    // Template fields: the size of the picture the village camera draws.
    int32_t renderTextureWidth = 512;
    int32_t renderTextureHeight = 512;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::RawImage> m_picture;
    engine::Ref<engine::Camera> m_drawingCamera;
    std::shared_ptr<engine::RenderTexture> m_renderTexture;
    engine::ScopedSubscription m_structureBuilt;
};
