#pragma once

#include "crafting/views/CraftingVillageHeaderView.h"

// The header of the 3D village: the 2D header's progress bar and reward
// tooltip, with a title that also carries the tier's progress as a
// fraction ("Name 3/12": levels built over levels possible). Main thread
// only.
class CraftingVillageHeader3DView : public CraftingVillageHeaderView {
public:
    // {0}: the tier's name; {1}: its levels built; {2}: its levels possible.
    static constexpr const char* TITLE_FORMAT = "{0} {1}/{2}";

protected:
    void UpdateTitle() override;
};
