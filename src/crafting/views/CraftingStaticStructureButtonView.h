#pragma once

#include <cstdint>
#include <optional>

#include "crafting/views/CraftingStructureButtonView.h"

namespace engine {
class Image;
}
class CraftingVillage3DStructureView;

// The build button of the 3D village: the build button with the picture
// of the structure's next level (at the picture's native size) and always
// shown, at once, finished or not; a finished structure's button plays
// buttonCompleteAnimationState. It stays where its container lays it out.
// Main thread only.
class CraftingStaticStructureButtonView : public CraftingStructureButtonView {
public:
    // Shows the level picture of the placed village's 3D structure view at
    // StructureIndex (none when the village has no such view or it has no
    // picture), then refreshes as the build button does, shown at once:
    // show, immediate and hideOnComplete are ignored. Nothing without a
    // tier or for an index outside it.
    void UpdateView(std::optional<bool> show, bool immediate, int32_t revealIndex,
                    bool hideOnComplete) override;

    // Template field.
    engine::Ref<engine::Image> _structureLevelImage;

private:
    // The placed village's 3D structure view at StructureIndex among its 3D
    // structure views (inactive ones included, in hierarchy order), or null.
    CraftingVillage3DStructureView* StructureView() const;
};
