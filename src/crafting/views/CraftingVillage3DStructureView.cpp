/*
 * Picks the build button's picture from the structure's level in the crafting model, and checks
 * each lookup before using it.
 */
#include "crafting/views/CraftingVillage3DStructureView.h"

#include <cstddef>

#include "crafting/model/QuarloCraftingModel.h"

std::shared_ptr<const engine::Sprite> CraftingVillage3DStructureView::GetSpriteForStructureIndex()
    const {
    if (_structureLevelSprites.empty())
        return nullptr;
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    if (!model.Tier)
        return nullptr;
    const std::vector<CraftingStructureModel>* structures = model.Tier->Structures();
    const int32_t index = StructureIndex();
    if (structures == nullptr || index < 0 || static_cast<std::size_t>(index) >= structures->size())
        return nullptr;
    const CraftingStructureModel& structure = (*structures)[static_cast<std::size_t>(index)];
    // Widened to 64 bits so that adding 1 cannot overflow. With MaxLevel 3 and four pictures,
    // Level 1 gives picture 2; Level 2 gives 3, which is not below MaxLevel, so the last picture,
    // 3, is taken.
    const int64_t next = static_cast<int64_t>(structure.Level) + 1;
    const int64_t picture =
        next < structure.MaxLevel ? next : static_cast<int64_t>(_structureLevelSprites.size()) - 1;
    if (picture < 0 || picture >= static_cast<int64_t>(_structureLevelSprites.size()))
        return nullptr;
    return _structureLevelSprites[static_cast<std::size_t>(picture)];
}
