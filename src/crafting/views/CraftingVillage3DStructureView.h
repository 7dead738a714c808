#pragma once

#include <memory>
#include <vector>

#include "crafting/views/CraftingVillageStructureView.h"

namespace engine {
class Sprite;
}

// The structure view of the 3D village: everything of
// CraftingVillageStructureView, plus one picture per level of the
// structure for its build button, which shows the level to be built next.
// Main thread only.
class CraftingVillage3DStructureView : public CraftingVillageStructureView {
public:
    // The picture of the structure's next level (Level + 1 while that is
    // below MaxLevel), else the last picture, from the crafting model.
    // Null without pictures, without the structure in the tier, or when
    // the picture to read lies outside the pictures given: a village
    // authored with fewer pictures than levels shows none rather than
    // another structure's memory.
    std::shared_ptr<const engine::Sprite> GetSpriteForStructureIndex() const;

    // Set where the village is authored: picture i stands for level i.
    std::vector<std::shared_ptr<const engine::Sprite>> _structureLevelSprites;
};
