/*
 * Draws a build button for a structure in the placed 3D village. It matches the button's index
 * against both the tier's structure list and the village's 3D views, takes the picture from the
 * view, and hands the rest of the refresh to the base button.
 */
#include "crafting/views/CraftingStaticStructureButtonView.h"

#include <cstddef>
#include <vector>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/CraftingVillage3DStructureView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

CraftingVillage3DStructureView* CraftingStaticStructureButtonView::StructureView() const {
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    engine::GameObject* village = controller != nullptr ? controller->VillageInstance() : nullptr;
    // Negative indexes are turned away before the cast below, where -1 would become a huge
    // unsigned number.
    if (village == nullptr || StructureIndex() < 0)
        return nullptr;
    const std::vector<CraftingVillage3DStructureView*> views =
        village->GetComponentsInChildren<CraftingVillage3DStructureView>(
            engine::IncludeInactive::Yes);
    // With four views, index 3 gives the last one and index 4 gives null.
    const auto at = static_cast<std::size_t>(StructureIndex());
    return at < views.size() ? views[at] : nullptr;
}

void CraftingStaticStructureButtonView::UpdateView(std::optional<bool>, bool, int32_t revealIndex,
                                                   bool) {
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    const std::vector<CraftingStructureModel>* structures =
        model.Tier ? model.Tier->Structures() : nullptr;
    // An index outside the tier leaves the button exactly as it was, including its last picture.
    if (structures == nullptr || StructureIndex() < 0 ||
        static_cast<std::size_t>(StructureIndex()) >= structures->size())
        return;
    if (_structureLevelImage) {
        const CraftingVillage3DStructureView* view = StructureView();
        std::shared_ptr<const engine::Sprite> picture =
            view != nullptr ? view->GetSpriteForStructureIndex() : nullptr;
        // Without a picture the element would draw a bare rectangle.
        _structureLevelImage->SetEnabled(picture != nullptr);
        // The size is set after the sprite because it is taken from the sprite now assigned.
        _structureLevelImage->SetSprite(std::move(picture));
        _structureLevelImage->SetNativeSize();
    }
    // The fixed arguments replace the caller's, so the button is shown immediately and is not
    // hidden on completion; revealIndex alone is passed through.
    CraftingStructureButtonView::UpdateView(true, true, revealIndex, false);
}
