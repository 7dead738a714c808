#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CraftingVillageStructureView;

// On the root of a village: numbers its structure views when created, each
// by its position in structureViews, so that the array's order decides
// which structure of the tier each view shows.
class CraftingVillageStructureInitializerView : public engine::Component {
public:
    static constexpr const char* VILLAGE_DESTROYED = "Crafting village has been destroyed.";

    const std::vector<engine::Ref<CraftingVillageStructureView>>& StructureViews() const {
        return structureViews;
    }

    // Set where the village is authored; missing entries are skipped.
    std::vector<engine::Ref<CraftingVillageStructureView>> structureViews;

protected:
    void Created() override;
    void Destroyed() override;
};
