/*
 * Numbers the village's structure views by array position, where an empty slot still uses up its
 * number: with slot 1 empty, slots 0 and 2 get 0 and 2.
 */
#include "crafting/views/CraftingVillageStructureInitializerView.h"

#include <cstdint>

#include "crafting/views/CraftingVillageStructureView.h"
#include "platform/logging/QuarloLogger.h"

void CraftingVillageStructureInitializerView::Created() {
    for (std::size_t i = 0; i < structureViews.size(); ++i) {
        if (structureViews[i])
            structureViews[i]->SetStructureIndex(static_cast<int32_t>(i));
    }
}

void CraftingVillageStructureInitializerView::Destroyed() {
    QuarloLogger::Debug(VILLAGE_DESTROYED);
}
