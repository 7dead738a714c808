/*
 * Shows the 3D village in a picture and lays out its build buttons through the shared base. The
 * picture is found at creation, and LateUpdate ties it to whichever village camera is published at
 * the time. Build replies are heard between Enabled and Disabled.
 */
#include "crafting/views/Crafting3DVillageUI.h"

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/views/BaseCraftingVillageCamera.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RenderTexture.h"

void Crafting3DVillageUI::AuthorInPlaceOfThe2DScreen() {
    engine::Templates::Substitute(VILLAGE_SCREEN_KEY, VILLAGE_3D_SCREEN_KEY);
}

void Crafting3DVillageUI::Created() {
    if (villageView)
        m_picture = villageView->GameObject().GetComponentInChildren<engine::RawImage>(
            engine::IncludeInactive::Yes);
    // Without a placed village there is nothing to lay out yet; SetStructureButtons must then be
    // called once one is placed.
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    if (controller != nullptr && controller->VillageInstance() != nullptr)
        SetStructureButtons(true, false);
}

void Crafting3DVillageUI::Enabled() {
    // The old subscription goes first, so it does not linger when there is no controller to
    // subscribe to now.
    m_structureBuilt.Reset();
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        m_structureBuilt = controller->OnStructureBuilt.AddScoped(
            [this](std::shared_ptr<CraftingBuildResponseModel> reply) {
                OnStructureBuilt(std::move(reply));
            });
}

void Crafting3DVillageUI::Disabled() {
    m_structureBuilt.Reset();
}

void Crafting3DVillageUI::SetStructureButtons(bool visible, bool immediate) {
    // The empty function skips placement, and false leaves new buttons at the position their
    // template gives them.
    LayOutStructureButtons(visible, immediate, false, {});
}

void Crafting3DVillageUI::LateUpdate() {
    engine::Camera* camera = BaseCraftingVillageCamera::Instance();
    // Compared each frame, so the texture is hooked up once per camera. When the camera is
    // destroyed both sides read null and nothing happens until the next village publishes its own.
    if (camera == m_drawingCamera.Get())
        return;
    m_drawingCamera = camera;
    if (camera != nullptr)
        DrawVillageInto(m_picture.Get(), m_renderTexture, renderTextureWidth, renderTextureHeight);
}
